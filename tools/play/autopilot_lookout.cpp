// What lies in the autopilot's way.
#include "play/autopilot.h"

namespace boleia {
namespace {

// Metres.
constexpr float kStretch = 2;                         // looked into at a time
constexpr float kGap = 3;                             // left to an obstacle
constexpr float kDetourHeld = 12, kDetourEased = 20;  // from the obstacle

}  // namespace

// A trailer cuts the corner, so the truck swings wide by half as much.
Vec3 Autopilot::LinePoint(float along) const {
  constexpr float kWidestSwing = 1.6f;
  const float length = rig_.trailerLength;
  float right = detour_.right * SmoothStep(kDetourEased + length, kDetourHeld + length,
                                           std::abs(along - detour_.along));
  if (length > 0) {
    const float cut = plan_.CurvatureAt(along - length / 3, length) * length * length / 2;
    right -= Clamp(cut / 2, -kWidestSwing, kWidestSwing);
  }
  const float beyond = std::max(along - plan_.line.Length(), 0.0f);
  return plan_.line.PoseAt(along) * Vec3(right, 0, beyond);
}

Autopilot::Obstacle Autopilot::LookAhead(float metres) const {
  // Nothing beyond where the nose will stop matters.
  const float end = std::min(NoseAlong() + metres, plan_.line.Length() + rig_.nose - kStretch);
  // The stretches are fixed to the line, so that an obstacle keeps its place in them.
  float along = std::floor(NoseAlong() / kStretch) * kStretch;
  for (Vec3 from = LinePoint(along); along < end; along += kStretch) {
    const Vec3 to = LinePoint(along + kStretch);
    Object* found = rig_.ObstacleIn({(from + to) / 2.0f, LookRotation(to - from)}, kStretch);
    if (found && !found->IsWithin(*target_)) return {found, along};
    from = to;
  }
  return {};
}

float Autopilot::SpeedBehindObstacle() const {
  const float room = obstacle_.along - NoseAlong() - kGap - std::max(rig_.Speed(), 0.0f) / 2;
  return room > 0.3f ? std::sqrt(2 * kPlannedBraking * room) : 0;
}

bool Autopilot::FindDetour() {
  const Detour before = detour_;
  for (const float right : {-1.5f, 1.5f, -3.5f, 3.0f, -5.0f}) {
    detour_ = {obstacle_.along, right};
    if (!LookAhead(kDetourEased).object) return true;
  }
  detour_ = before;
  return false;
}

// Whether something is just before the nose (1) or behind the tail (-1).
bool Autopilot::Touching(float direction) const {
  constexpr float kReach = 1.4f;
  const float end = direction > 0 ? rig_.nose : rig_.tail;
  return rig_.ObstacleIn(rig_.Root().WorldPose() * Pose{kForward * (end + direction * kReach / 2)},
                         kReach);
}

}  // namespace boleia
