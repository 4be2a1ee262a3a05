#include "traffic/rolling_wheels.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spin_blur.h"

namespace boleia {
namespace {

constexpr float kRollingRange = 40;  // m: a wheel's slots are a few pixels there
constexpr float kHysteresis = 4;
constexpr float kBehind = 6;              // m behind the eye, for a car that is still half in view
constexpr float kSteerRate = 120;         // degrees a second
constexpr float kSharpestSteer = 40;      // degrees
constexpr float kShortestStride = 1e-3f;  // m: below that a turn of the heading means nothing

}  // namespace

void RollingWheels::Turn(const Pose& pose, float travelled, const Pose& eye) {
  const Vec3 offset = pose.position - eye.position;
  const float range = kRollingRange + (group->ActiveSelf() ? kHysteresis : -kHysteresis);
  SetNear(LengthSquared(offset) < range * range);
  const Vec3 heading = pose.rotation * kForward;
  Steer(heading, travelled);
  rolled_ = std::fmod(rolled_ + Degrees(travelled / radius), 360.0f);
  // Out of sight there is nothing to turn, but for what a mirror shows.
  const bool before = Dot(offset, eye.rotation * kForward) > -kBehind;
  if (!group->ActiveSelf() || (!before && !body->WasVisible())) return;
  const float spin = Degrees(travelled / radius) / Clock::kStep;
  for (const Wheel& wheel : wheels) {
    wheel.object->SetLocalRotation(Euler(rolled_, wheel.steered ? steer_ : 0, 0));
    wheel.blur->Spin(spin);
  }
}

void RollingWheels::SetNear(bool near) {
  if (near == group->ActiveSelf()) return;
  group->SetActive(near);
  body->SetMesh(near ? bare : whole);
}

// As a bicycle would, from how fast the heading turns along the way.
void RollingWheels::Steer(Vec3 heading, float travelled) {
  const std::optional<Vec3> before = std::exchange(heading_, heading);
  if (!before || std::abs(travelled) < kShortestStride) return;
  const float turned =
      Degrees(std::atan2(Dot(Cross(*before, heading), kUp), Dot(*before, heading)));
  const float wanted = Clamp(Degrees(std::atan(wheelbase * Radians(turned) / travelled)),
                             -kSharpestSteer, kSharpestSteer);
  steer_ = MoveTowards(steer_, wanted, kSteerRate * Clock::kStep);
}

}  // namespace boleia
