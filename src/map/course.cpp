/*
 * A Course keeps a running map distance for each point, and every lookup first finds the segment
 * at a distance, then blends between its two ends. RoundedCourse builds its path from Bend curves
 * and straight legs, then evens out the points. Plot measures against a rectangle instead of a
 * line.
 */
#include "map/course.h"

namespace boleia {

Course::Course(std::vector<Vec3> points) : points_(std::move(points)), along_(points_.size()) {
  for (size_t i = 1; i < points_.size(); ++i) {
    along_[i] = along_[i - 1] + Distance(Flat(points_[i - 1]), Flat(points_[i]));
  }
}

// Leaving the first and last distances out of the search keeps the result a valid segment even
// beyond the ends. For distances 0, 10, 30, 60, asking for 25 gives 1, and asking for 75 gives 2,
// the last segment.
size_t Course::SegmentAt(float along) const {
  return std::upper_bound(along_.begin() + 1, along_.end() - 1, along) - along_.begin() - 1;
}

Vec3 Course::At(float along) const {
  const size_t i = SegmentAt(along);
  return Lerp(points_[i], points_[i + 1], InverseLerp(along_[i], along_[i + 1], along));
}

// The direction between the two neighbours; an end point has only one, so it stands in for the
// other itself.
Vec3 Course::Tangent(size_t point) const {
  const size_t before = point > 0 ? point - 1 : 0, after = std::min(point + 1, points_.size() - 1);
  return Normalized(points_[after] - points_[before]);
}

Vec3 Course::DirectionAt(float along) const {
  const size_t i = SegmentAt(along);
  return Normalized(Lerp(Tangent(i), Tangent(i + 1), InverseLerp(along_[i], along_[i + 1], along)));
}

Pose Course::PoseAt(float along, float right) const {
  const Vec3 direction = DirectionAt(along);
  return Facing(At(along) + RightOf(direction) * right, Flat(direction));
}

// Compares squared distances and takes one root at the end. Of equally near segments the first is
// kept.
Course::Nearest Course::NearestTo(Vec2 point) const {
  float along = 0, best = kInfinity;
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vec2 a = Flat(points_[i]), b = Flat(points_[i + 1]);
    const float t = NearestOnSegment(a, b, point);
    const float squared = LengthSquared(Lerp(a, b, t) - point);
    if (squared >= best) continue;
    best = squared;
    along = Lerp(along_[i], along_[i + 1], t);
  }
  return {along, std::sqrt(best)};
}

Course Course::Resampled(float from, float to, float spacing) const {
  // Rounded up so that no gap exceeds the spacing: 100 m at 30 makes 4 segments of 25 m. At least
  // one segment is kept, as a Course needs two points. A `from` beyond `to` reverses the path.
  const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / spacing)));
  std::vector<Vec3> points;
  for (int i = 0; i <= segments; ++i) points.push_back(At(from + (to - from) * i / segments));
  return Course(std::move(points));
}

Course RoundedCourse(const std::vector<Vec2>& corners, float reach, float spacing) {
  std::vector<Vec3> points{Raised(corners.front(), 0)};
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec2 in = corners[i] - corners[i - 1], out = corners[i + 1] - corners[i];
    // No bend takes more than half a leg, so the bends at its two ends can't overlap.
    const float cut = std::min({reach, Length(in) / 2, Length(out) / 2});
    const Vec2 leaving = Normalized(in), arriving = Normalized(out);
    const std::vector<Vec3> bend =
        Bend(Raised(corners[i] - leaving * cut, 0), leaving, Raised(corners[i] + arriving * cut, 0),
             arriving, 2.0f / 3, static_cast<int>(2 * cut / spacing) + 2);
    points.insert(points.end(), bend.begin(), bend.end());
  }
  points.push_back(Raised(corners.back(), 0));
  const Course uneven(std::move(points));
  return uneven.Resampled(0, uneven.Length(), spacing);
}

std::vector<Vec3> Bend(Vec3 from, Vec2 leaving, Vec3 to, Vec2 arriving, float pull, int segments) {
  constexpr float kNearlyParallel = 0.15f;
  const Vec2 chord = Flat(to - from);
  const float sine = Dot(leaving, RightOf(arriving));
  // These are the distances from each end to the corner where the directions meet, times the pull.
  // For a chord of (10, 10), leaving along x and arriving along y with a pull of 2/3, both are
  // 6.67.
  float out = Ratio(Dot(chord, RightOf(arriving)), sine) * pull;
  float in = Ratio(-Dot(chord, RightOf(leaving)), sine) * pull;
  // With no corner ahead of both ends, the curve is an S.
  if (std::abs(sine) < kNearlyParallel || out <= 0 || in <= 0) out = in = Length(chord) / 3;

  const Vec3 first = from + Raised(leaving * out, 0), second = to - Raised(arriving * in, 0);
  std::vector<Vec3> points;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / segments;
    const Vec3 middle = Lerp(first, second, t);
    points.push_back(
        Lerp(Lerp(Lerp(from, first, t), middle, t), Lerp(middle, Lerp(second, to, t), t), t));
  }
  return points;
}

// Outside, only the sides that are passed count; inside, the nearest side does. In a 10 by 20
// plot, a point 8 right and 4 forward of the centre gives 3, and one 2 right and 4 forward gives
// -3.
float Plot::DistanceTo(Vec2 point) const {
  const Vec2 forward = Flat(pose.rotation * kForward), offset = point - Flat(pose.position);
  const Vec2 beyond =
      glm::abs(Vec2(Dot(offset, RightOf(forward)), Dot(offset, forward))) - size / 2.0f;
  return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

}  // namespace boleia
