/*
 * Holds the rotation, smoothing and box calculations too long for the header. Quaternions are
 * normalized after blending so that rounding does not build up in them. Directions too short or
 * too parallel to define a rotation get a chosen result instead of a division by zero.
 */
#include "engine/core/math.h"

namespace boleia {
namespace {

// Crossing with a nearly parallel axis would leave almost nothing to normalize, so a steep
// direction is crossed with forward instead of up.
Vec3 AnyPerpendicular(Vec3 unit) {
  return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

// Rounding must not turn "no rotation" into 359.99999.
float Wrapped(float radians) {
  const float degrees = Degrees(radians);
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping b when the dot product is
  // negative takes the shorter way round.
  return glm::normalize(a * (1 - t) + b * (Sign(glm::dot(a, b)) * t));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Vec3 MoveTowards(Vec3 from, Vec3 target, float step) {
  const float distance = Distance(from, target);
  return distance <= step || distance == 0 ? target : from + (target - from) * (step / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float seconds, float delta) {
  const float omega = 2 / std::max(seconds, 1e-4f);
  const float decay = std::exp(-omega * delta);
  const Vec3 offset = from - target;
  // Together with the decay this is the exact solution of the spring, not a small-step estimate,
  // so long frames stay stable.
  const Vec3 drift = (velocity + offset * omega) * delta;
  velocity = (velocity - drift * omega) * decay;
  return target + (offset + drift) * decay;
}

// Adding 0.0f turns a dot product of -0 into +0; otherwise a zero vector could give 180 instead of
// 0.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f)); }

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = Length(Flat(forward));
  // Negated because a positive pitch looks down: looking up by 30 degrees gives -30, which is
  // wrapped to 330.
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll are one turn; call it yaw.
  if (level < 1e-4f) return {Wrapped(pitch), Wrapped(std::atan2(-right.z, right.x)), 0};
  return {Wrapped(pitch), Wrapped(std::atan2(forward.x, forward.z)),
          Wrapped(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {1, 0, 0, 0};
  Vec3 right = Normalized(Cross(up, forward));
  // Forward is parallel to `up`, so `up` cannot settle the roll.
  if (right == Vec3(0)) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = Dot(from, to);
  // Opposite directions have no cross product to serve as an axis, so any perpendicular one does
  // for the half turn.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
  return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Mat4 Pose::Matrix(Vec3 scale) const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (Empty()) return {};
  const Vec3 centre = matrix * Vec4(Centre(), 1);
  const Vec3 half = Extent() * 0.5f;
  Vec3 reach;
  // Absolute values give the furthest reach of any corner: a box with half size 1, yawed by 45
  // degrees, reaches 0.707 + 0.707 = 1.414 along x.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {centre - reach, centre + reach};
}

}  // namespace boleia
