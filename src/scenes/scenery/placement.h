// Where and how one copy of a model stands. It is always upright, but may be sheared to follow
// a slope: fence posts stay plumb while their wires climb.
#pragma once

#include "engine/core/color.h"

namespace boleia::scenery {

struct Placement {
  Vec3 position{0};
  Vec2 forward{0, 1};  // of unit length
  Vec3 scale{1};
  Vec2 slope{0};  // the rise for each metre along its own x and z
  Rgba tint;

  static Placement Of(const Pose& pose) {
    return {pose.position, Normalized(Flat(pose.rotation * kForward))};
  }
  // For a model that runs `length` metres along its z axis from the origin.
  static Placement Between(Vec3 from, Vec3 to, float length) {
    const Vec2 run = Flat(to - from);
    return {
        from, Normalized(run), {1, 1, Length(run) / length}, {0, (to.y - from.y) / Length(run)}};
  }

  Vec3 Turned(Vec3 v) const {
    return {v.x * forward.y + v.z * forward.x, v.y, v.z * forward.y - v.x * forward.x};
  }
  Vec3 operator*(Vec3 point) const {
    point *= scale;
    point.y += Dot(Flat(point), slope);
    return position + Turned(point);
  }
};

}  // namespace boleia::scenery
