// What lies in the autopilot's way.
#include "engine/physics/rigid_body.h"
#include "map/map.h"
#include "play/autopilot.h"
#include "traffic/traffic_car.h"
#include "traffic/traffic_manager.h"

namespace boleia {
namespace {

// Metres.
constexpr float kStretch = 2;  // looked into at a time
constexpr float kGap = 3;      // left to an obstacle
constexpr float kRejoins = 14;
constexpr float kDetourHeld = 12, kDetourEased = 20;  // from the obstacle

// Whether the car is crossing the junction, or is just about to, on a way that comes near this one.
bool Crosses(const traffic::Driver& car, const Lane& way) {
  constexpr float kNotice = 4;  // s
  constexpr float kRoom = 3.3f, kRoomToTurn = 6;
  if (!car.Driving() || car.crossing < 0 || car.standing > kNotice) return false;
  const Lane& theirs = *car.network->ways[car.crossing].lane;
  const std::optional<float> toLine = car.DistanceTo({car.crossing, 0});
  if (theirs.junction != way.junction || theirs.path.At(0) == way.path.At(0) || !toLine ||
      *toLine > 2 + car.speed * kNotice) {
    return false;
  }
  const float room = way.turn == Turn::Straight ? kRoom : kRoomToTurn;
  for (float at = std::max(-*toLine - car.build.length, 0.0f); at < theirs.path.Length(); at += 1) {
    if (way.path.NearestTo(Flat(theirs.path.At(at))).distance < room) return true;
  }
  return false;
}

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
  // Off the line, it takes a while to get back to it.
  const Vec3 nose = rig_.Root().TransformPoint(kForward * rig_.nose);
  const Vec3 across = RightOf(plan_.line.DirectionAt(NoseAlong()));
  const Vec3 aside = across * Clamp(Dot(nose - LinePoint(NoseAlong()), across), -3, 3);
  const auto nosePoint = [&](float at) {
    return LinePoint(at) + aside * SmoothStep(kRejoins, 0, at - NoseAlong());
  };
  for (Vec3 from = nosePoint(along); along < end; along += kStretch) {
    const Vec3 to = nosePoint(along + kStretch);
    Object* found = rig_.ObstacleIn({(from + to) / 2.0f, LookRotation(to - from)}, kStretch);
    if (found && !found->IsWithin(*target_)) return {found, along};
    from = to;
  }
  return {};
}

// It waits at the next junction's mouth, unless it is too late for that.
Autopilot::Obstacle Autopilot::CrossTraffic(float metres) const {
  constexpr float kHardBraking = 5;  // m/s²
  const float earliest = NoseAlong() + rig_.Speed() * rig_.Speed() / (2 * kHardBraking);
  const auto next =
      std::ranges::upper_bound(plan_.crossings, earliest, {}, &Itinerary::Crossing::along);
  if (!traffic_ || next == plan_.crossings.end() || next->along > NoseAlong() + metres) return {};
  const Lane& way = player_.engine.Shared<Map>().lanes.lanes[next->lane];
  const auto cars = traffic_->Drivers();
  for (size_t i = 0; i < cars.size(); ++i) {
    if (Crosses(cars[i], way)) return {traffic_->cars[i]->object(), next->along};
  }
  return {};
}

float Autopilot::SpeedBehindObstacle() const {
  const float room = obstacle_.along - NoseAlong() - kGap - std::max(rig_.Speed(), 0.0f) / 2;
  return room > 0.3f ? std::sqrt(2 * kPlannedBraking * room) : 0;
}

// Traffic is waited for, but an oncoming car may itself be waiting for the rig, which then keeps
// further to its own side.
bool Autopilot::FindDetour() {
  const Object* other = obstacle_.object.Get();
  const bool traffic =
      other && other->tag == kTrafficTag && other->Require<RigidBody>().isKinematic;
  if (traffic && Dot(other->Forward(), rig_.Root().Forward()) > -0.5f) return false;
  const Detour before = detour_;
  for (const float right : {-1.5f, 1.5f, -3.5f, 3.0f, -5.0f}) {
    if (traffic && right < 0) continue;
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
