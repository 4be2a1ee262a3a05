/*
 * Thins a course to the cross-sections that its shape needs, then interpolates between them for
 * any distance along it. Between relies on At for its exact ends, so strips built from
 * neighbouring spans meet without a gap. Corners of junctions get sections in the same form, so
 * the same drawing code serves both.
 */
#include "scenes/world/ribbon.h"

namespace boleia::world {
namespace {

constexpr float kLongestSegment = 36, kLongestAtToll = 9, kLongestPart = 130;
constexpr float kSideError = 0.09f, kHeightError = 0.012f;

bool Straight(const Course& course, size_t from, size_t to) {
  const std::vector<Vec3>& points = course.Points();
  for (size_t i = from + 1; i < to; ++i) {
    const float t = InverseLerp(course.Along(from), course.Along(to), course.Along(i));
    const Vec3 error = points[i] - Lerp(points[from], points[to], t);
    if (std::abs(error.y) > kHeightError || Length(Flat(error)) > kSideError) return false;
  }
  return true;
}

}  // namespace

Ribbon::Ribbon(const Course& centre, const std::vector<float>& tolls) {
  const size_t count = centre.Points().size();
  size_t last = 0;
  for (size_t i = 0; i < count; ++i) {
    const float along = centre.Along(i);
    const bool atToll = std::ranges::any_of(
        tolls, [&](float toll) { return std::abs(along - toll) < kTollReach + kLongestAtToll; });
    // A point is dropped if the stretch from the last kept section to the next point is still
    // straight and short enough. With points every 10 m on a straight, 10 and 20 go but 30 stays,
    // as 40 would be over 36 m from 0. Both ends of the course are kept.
    if (i > 0 && i + 1 < count && Straight(centre, last, i + 1) &&
        centre.Along(i + 1) - centre.Along(last) < (atToll ? kLongestAtToll : kLongestSegment)) {
      continue;
    }
    sections_.push_back({centre.Points()[i], RightOf(centre.DirectionAt(along)), along});
    last = i;
  }
}

Section Ribbon::At(float along) const {
  // The search leaves out the first and last sections, so there is always one before and one at
  // the result. This needs at least two sections.
  const auto after = std::ranges::upper_bound(sections_.begin() + 1, sections_.end() - 1, along, {},
                                              &Section::along);
  const Section &a = after[-1], &b = *after;
  const float t = InverseLerp(a.along, b.along, along);
  return {Lerp(a.centre, b.centre, t), Lerp(a.right, b.right, t), along};
}

Sections Ribbon::Between(Span span) const {
  constexpr float kSliver = 0.05f;
  Sections between{At(span.from)};
  for (const Section& section : sections_) {
    // Sections within 5 cm of either end are skipped, as they would make slivers beside the ends
    // themselves.
    if (section.along > span.from + kSliver && section.along < span.to - kSliver) {
      between.push_back(section);
    }
  }
  between.push_back(At(span.to));
  return between;
}

Sections CornerSections(const Junction& junction, size_t arm) {
  const Junction::Arm &from = junction.arms[arm], &to = junction.NextArm(arm);
  const Course corner(from.corner);
  // Backwards, which puts the outside on the right.
  Sections sections;
  for (size_t i = from.corner.size(); i-- > 0;) {
    const float along = corner.Along(i);
    sections.push_back(
        {from.corner[i], -RightOf(corner.DirectionAt(along)), along / corner.Length()});
  }
  // The ends take their direction from the arms, not from the curve, to line up with the roads
  // they meet. The front is at the next arm, since the points were taken backwards.
  sections.front().right = -Raised(RightOf(to.outward), 0);
  sections.back().right = Raised(RightOf(from.outward), 0);
  return sections;
}

std::vector<Span> Parts(Span span) {
  // A span of 300 m gives three parts of 100 m; an empty or reversed one gives none.
  const float length = span.to - span.from, count = std::ceil(length / kLongestPart);
  std::vector<Span> parts;
  for (float i = 0; i < count; ++i) {
    parts.push_back({span.from + length * i / count, span.from + length * (i + 1) / count});
  }
  return parts;
}

}  // namespace boleia::world
