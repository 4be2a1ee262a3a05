// Lines and rectangles laid on the ground.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace boleia {

inline Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }
inline Vec3 RightOf(Vec3 direction) { return Raised(Normalized(RightOf(Flat(direction))), 0); }
inline Vec2 Heading(float yaw) { return {std::sin(Radians(yaw)), std::cos(Radians(yaw))}; }
inline Pose Facing(Vec3 position, Vec2 direction) {
  return {position, AngleAxis(YawOf(Raised(direction, 0)), kUp)};
}
// How far from a to b the segment comes nearest to the point, 0..1.
inline float NearestOnSegment(Vec2 a, Vec2 b, Vec2 point) {
  return Clamp01(Ratio(Dot(point - a, b - a), LengthSquared(b - a)));
}

// A polyline of two points or more. Distances along it are measured on the map, ignoring height,
// and are limited to its ends.
class Course {
 public:
  struct Nearest {
    float along = 0;
    float distance = kInfinity;
  };

  Course() = default;
  explicit Course(std::vector<Vec3> points);

  const std::vector<Vec3>& Points() const { return points_; }
  float Length() const { return along_.back(); }
  // How far along one of the points lies.
  float Along(size_t point) const { return along_[point]; }
  // The point that begins the segment at this distance.
  size_t SegmentAt(float along) const;
  Vec3 At(float along) const;
  // Of unit length, with the slope; it turns smoothly from point to point.
  Vec3 DirectionAt(float along) const;
  // Upright and facing along the path, `right` metres to its side.
  Pose PoseAt(float along, float right = 0) const;
  Nearest NearestTo(Vec2 point) const;

  // A part of it, with evenly spaced points at most `spacing` apart.
  Course Resampled(float from, float to, float spacing) const;

 private:
  Vec3 Tangent(size_t point) const;

  std::vector<Vec3> points_;
  std::vector<float> along_;
};

// Straight legs between the corners, each corner rounded over at most `reach` metres each way.
Course RoundedCourse(const std::vector<Vec2>& corners, float reach, float spacing);
// A cubic curve that leaves `from` and reaches `to` in the given directions, pulled towards the
// corner where those meet: a `pull` of 0.55 is close to a circle and 1 is a tight turn.
std::vector<Vec3> Bend(Vec3 from, Vec2 leaving, Vec3 to, Vec2 arriving, float pull, int segments);

// A level rectangle. The pose is its centre, on the ground.
struct Plot {
  Pose pose;
  Vec2 size{0};  // along the pose's x and z

  // From -1..1 across and -1..1 from back to front.
  Vec3 At(float x, float z) const { return pose * Vec3(x * size.x / 2, 0, z * size.y / 2); }
  // To its edge; negative inside.
  float DistanceTo(Vec2 point) const;
};

}  // namespace boleia
