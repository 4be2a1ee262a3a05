/*
 * Drives the player's vehicle to a target with the keys, along a planned line. The caller calls
 * Step once a frame until it returns false, which means that the vehicle stands in the target.
 * Each step checks that the journey can go on, finds the place on the line, and then drives on,
 * backs off or brakes at the end. Straying too far, or stopping outside the target, makes a new
 * plan from where the vehicle is. Plans, tries and time without progress are limited, and going
 * over a limit throws a PlayError that says where and why.
 */
#include "play/autopilot.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "map/map.h"
#include "traffic/traffic_manager.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// Metres.
constexpr float kArrived = 1;    // from the end of the line
constexpr float kAtAMarker = 4;  // from a target that has no trigger
constexpr float kLost = 12;      // from the line
constexpr float kProgress = 8;
// Metres a second.
constexpr float kStanding = 0.15f, kCrawl = 1.2f, kManoeuvring = 2.2f;
// Seconds.
constexpr float kLookEvery = 0.1f;
constexpr float kStallsAfter = 4;
constexpr float kBacksFor = 4;
constexpr float kWaitsBeforeDetour = 20;  // longer than any barrier stays down
constexpr float kGivesUpAfter = 150;

constexpr int kMostTries = 8, kMostPlans = 6;
constexpr float kSharpTurn = 40;  // degrees to the aim point

ZorvVehicleController& DrivenVehicle(const Player& player) {
  if (!player.Vehicle()) throw PlayError("the player drives no vehicle");
  return *player.Vehicle();
}

const Collider* TriggerOf(const Object& target) {
  const Collider* collider = target.Get<Collider>();
  // A trigger that is switched off counts as none, and the target is then treated as a plain
  // marker.
  return collider && collider->IsTrigger() && collider->Running() ? collider : nullptr;
}

Vec3 GoalOf(const Object& target) {
  const Collider* trigger = TriggerOf(target);
  if (!trigger) return target.Position();
  const Bounds bounds = trigger->WorldBounds();
  // The middle of the trigger seen from above, at the height of its floor: a box from 0 to 4
  // metres high gives 0, not 2.
  return Raised(Flat(bounds.Centre()), bounds.min.y);
}

}  // namespace

Autopilot::Autopilot(Player& player, Object& target)
    : player_(player),
      rig_(DrivenVehicle(player)),
      traffic_(player.engine.scene.Find<TrafficManager>()),
      target_(target),
      targetName_(target.name),
      goal_(GoalOf(target)),
      wheel_(player, "Horizontal", Key::A, Key::D),
      pedals_(player, "Vertical", Key::S, Key::W) {
  const ZorvVehicleController& vehicle = *rig_.vehicle;
  const Controls& keys = vehicle._sceneController->controls;
  // The key switches between the two, so it is pressed only if the gears are manual.
  if (!vehicle.automaticGears) player.Press(keys[Command::manualOrAutoGears].key);
  Plan();
}

void Autopilot::Plan() {
  // The plan made by the constructor counts too, which leaves five new ones.
  if (++plans_ > kMostPlans) Fail("it keeps losing the road");
  Engine& engine = player_.engine;
  const bool roads = engine.scene.Name().starts_with("drive-");
  // If it is already inside, a line of half a metre straight ahead takes the place of a route.
  const bool there = InsideTarget() && Distance(rig_.Root().Position(), goal_) < kLost;
  const Pose from{rig_.Pivot(), rig_.Root().Rotation()};
  plan_ = there ? PlanItinerary(nullptr, from, from * (kForward * kArrived / 2.0f))
                : PlanItinerary(roads ? &engine.Shared<Map>().lanes : nullptr, from, goal_);
  // The tries and the time without progress are not reset here, so planning again does not win
  // more patience.
  along_ = farthest_ = 0;
  joined_ = false;
  obstacle_ = {};
  detour_ = {};
}

bool Autopilot::Step() {
  CheckHealth();
  // This may make a new plan, so the test below must come after it.
  Locate();
  // The line is followed by the pivot, but it is the vehicle's middle that stops at its end.
  if (along_ - rig_.pivot < plan_.line.Length() - kArrived) {
    backingFor_ > 0 ? BackUp() : GoOn();
    return true;
  }
  wheel_.Aim(0);
  HoldSpeed(0);
  // Slower than 0.05 m/s, so that it truly rests before the target is judged.
  if (std::abs(rig_.Speed()) > kStanding / 3) return true;
  if (InsideTarget()) return false;
  // It stopped short of the target or beside it, and tries again from here.
  Plan();
  return true;
}

void Autopilot::Locate() {
  const float delta = player_.frameSeconds;
  result_.seconds += delta;
  result_.metres += std::abs(rig_.Speed()) * delta;
  sinceProgress_ += delta;

  const Course::Nearest nearest = plan_.Follow(Flat(rig_.Pivot()), along_);
  along_ = nearest.along;
  offLine_ = nearest.distance;
  // A plan may begin some way off the line, so neither straying nor being lost counts until the
  // vehicle has once come within a metre of it.
  joined_ = joined_ || offLine_ < 1;
  if (joined_) result_.strayed = std::max(result_.strayed, offLine_);
  // Measured from the farthest point reached, so ground regained after backing up is no progress.
  // With 40 as the farthest, the clock and the tries start afresh only beyond 48.
  if (along_ > farthest_ + kProgress) {
    farthest_ = along_;
    sinceProgress_ = 0;
    triesHere_ = 0;
  }
  if (joined_ && offLine_ > kLost) Plan();
}

bool Autopilot::InsideTarget() const {
  const Collider* trigger = TriggerOf(*target_);
  const Object& root = rig_.Root();
  if (!trigger) return Distance(Flat(root.Position()), Flat(goal_)) < kAtAMarker;
  const auto& touched = player_.engine.physics.OverlapSphere(
      root.Position() + kUp, rig_.width / 2, {.layers = kAllLayers, .triggers = true});
  return std::ranges::find(touched, trigger) != touched.end();
}

void Autopilot::CheckHealth() const {
  // Comes first, because the checks below use the vehicle. The name was copied at the start, as
  // the target may be gone by now.
  if (!rig_.vehicle || !target_) throw PlayError("the scene changed on the way to " + targetName_);
  const ZorvVehicleController& vehicle = *rig_.vehicle;
  if (!vehicle.DrivenByPlayer()) Fail("the player has left the vehicle");
  if (Angle(rig_.Root().Up(), kUp) > 60) Fail("it has overturned");
  if (sinceProgress_ > kGivesUpAfter) {
    Fail(obstacle_.object ? "'" + obstacle_.object->Path() + "' is in the way"
                          : "it gets no nearer");
  }
  // What follows are reasons for not moving, and matter only once it has stood for 2 seconds while
  // wanting to drive.
  if (stalled_ < kStallsAfter / 2) return;
  if (player_.engine.time.scale == 0) Fail("the game is paused");
  if (vehicle._sceneController->UsesTouch()) Fail("the keys are not the chosen controls");
  if (vehicle.currentFuelLiters <= 0 && !vehicle._fuel.infinityFuel) Fail("the tank is empty");
}

void Autopilot::Fail(const std::string& why) const {
  const Vec3 at = rig_.Root().Position();
  throw PlayError(fmt::format("stuck at ({:.0f}, {:.0f}), {:.0f} m short of {}: {}", at.x, at.z,
                              plan_.line.Length() - along_, targetName_, why));
}

void Autopilot::GoOn() {
  const float delta = player_.frameSeconds, speed = rig_.Speed();
  const bool turningHard = Angle(AimPoint(), kForward) > kSharpTurn || offLine_ > 3;
  if ((sinceLook_ += delta) >= kLookEvery) {
    sinceLook_ = 0;
    // A margin, the way of one second, and the braking distance. At 10 m/s, if the planned braking
    // were 2.5, that makes 10 + 10 + 20 = 40 metres.
    const float metres = 10 + speed + speed * speed / (2 * kPlannedBraking);
    obstacle_ = std::ranges::min(LookAhead(metres), CrossTraffic(metres), {}, &Obstacle::along);
    // Turning hard against something would only press on it, so it backs off at once instead of
    // waiting to stall.
    if (turningHard && Touching(1)) return StartBackingUp();
  }

  constexpr float kReaction = 0.5f;  // s
  const float middle = along_ - rig_.pivot;
  float wanted = std::min(plan_.SpeedAt(along_), plan_.SpeedAt(middle + speed * kReaction));
  // The order matters. The crawl lifts a plan of 0.5 to 1.2, so that it does not stand still for
  // nothing, but only the obstacle, applied last, may bring the speed to 0. With the crawl last,
  // it would creep into whatever stands ahead.
  wanted = std::max(turningHard ? std::min(wanted, kManoeuvring) : wanted, kCrawl);
  wanted = std::min(wanted, SpeedBehindObstacle());
  Steer();
  HoldSpeed(wanted);

  const bool standing = std::abs(speed) < kStanding;
  // Standing because it must and standing although it wants to drive are timed apart; moving
  // clears both.
  waited_ = standing && wanted == 0 ? waited_ + delta : 0;
  stalled_ = standing && wanted > 0 ? stalled_ + delta : 0;
  if (waited_ > kWaitsBeforeDetour) {
    waited_ = 0;
    // It backs off to have room to turn out. With no way round, it waits another 20 seconds and
    // looks again.
    if (FindDetour()) StartBackingUp();
  } else if (stalled_ > kStallsAfter) {
    StartBackingUp();
  }
}

void Autopilot::StartBackingUp() {
  // Counted until there is progress along the line; the ninth try in one place fails.
  if (++triesHere_ > kMostTries) Fail("it cannot get free");
  ++result_.reversals;
  backingFor_ = kBacksFor;
  stalled_ = 0;
}

// Alone, the opposite lock brings the nose round to the aim. A trailer must be kept straight.
void Autopilot::BackUp() {
  const Vec3 aim = AimPoint();
  // Alone, an aim 20 degrees off gives half lock the other way, and 40 or more gives full lock.
  // With a trailer, only its angle to the vehicle steers.
  wheel_.Aim(Clamp(rig_.trailer ? rig_.Articulation() / 12 : -YawOf(aim) / kSharpTurn, -1, 1));
  HoldSpeed(-kManoeuvring);
  // Touching something behind ends it at once; otherwise it lasts for the 4 seconds.
  backingFor_ = Touching(-1) ? 0 : backingFor_ - player_.frameSeconds;
}

}  // namespace boleia
