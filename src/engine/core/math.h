// Vectors, rotations and easing. Space is left-handed: x right, y up, z forward. Angles are
// degrees; a positive yaw turns right and a positive pitch looks down.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace boleia {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kKmhPerMps = 3.6f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
// Unlike std::clamp this allows low > high, which tuned data can produce; low is tested first.
constexpr float Clamp(float x, float low, float high) {
  return x < low ? low : x > high ? high : x;
}
constexpr float Clamp01(float x) { return Clamp(x, 0, 1); }
// Zero counts as positive.
constexpr float Sign(float x) { return x >= 0 ? 1.0f : -1.0f; }
// Zero where the quotient would not be finite.
inline float Ratio(float top, float bottom) {
  const float quotient = bottom == 0 ? 0 : top / bottom;
  return std::isfinite(quotient) ? quotient : 0;
}

// All interpolation limits t to 0..1, so Lerp(x, target, rate * delta) eases without overshoot.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
inline float InverseLerp(float a, float b, float x) { return Clamp01(Ratio(x - a, b - a)); }
inline float SmoothStep(float from, float to, float x) {
  const float t = InverseLerp(from, to, x);
  return t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float x, float target, float step) {
  return Clamp(target, x - step, x + step);
}
Vec3 MoveTowards(Vec3 from, Vec3 target, float step);
// A critically damped spring that arrives in about `seconds`; `velocity` is its state.
Vec3 SmoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float seconds, float delta);

// x wrapped into 0..length.
inline float Repeat(float x, float length) { return x - std::floor(x / length) * length; }
// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
// The zero vector for one too short to have a direction.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec2(0); }
inline Vec3 Normalized(Vec3 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec3(0); }
inline Vec3 Project(Vec3 v, Vec3 onto) { return onto * Ratio(Dot(v, onto), Dot(onto, onto)); }
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }
// The unsigned angle between two directions; 0 if either has none.
float Angle(Vec3 a, Vec3 b);

// Between the world and the ground plane, where y stands for z.
inline Vec2 Flat(Vec3 v) { return {v.x, v.z}; }
inline Vec3 Raised(Vec2 v, float height) { return {v.x, height, v.y}; }
// The yaw that faces along a direction, -180..180.
inline float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

inline Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), axis); }
// Applied z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
// Each 0..360.
Vec3 EulerAngles(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

// A place and a facing.
struct Pose {
  Vec3 position;
  Quat rotation;

  Vec3 operator*(Vec3 point) const { return position + rotation * point; }
  Pose operator*(const Pose& local) const {
    return {*this * local.position, rotation * local.rotation};
  }
  Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
  Mat4 Matrix(Vec3 scale = Vec3(1)) const;
};

// An axis-aligned box; empty until a point is added.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool Empty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Extent() const { return max - min; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace boleia
