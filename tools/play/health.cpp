/*
 * Checks the running game for states that should not occur and throws a Fault naming the first one
 * found. RequireSound looks at places, captions, bodies and the vehicle's figures, while
 * RequireNothingHeld looks for input that outlasts its keys and fingers. Both only read the game,
 * so they can be called between frames.
 */
#include "play/health.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "play/player.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kBuried = 4;  // m: more than a vehicle on its roof reaches down
constexpr float kAtRest = 0.05f;

void RequireNumber(float value, const Object& object, std::string_view what) {
  if (!std::isfinite(value)) throw Fault(fmt::format("'{}': {} is {}", object.Path(), what, value));
}

void RequireFinitePlaces(const Scene& scene) {
  for (const auto& object : scene.Objects()) {
    // A corner away from the origin depends on rotation and scale as well as position. Adding its
    // coordinates tests all three at once, since NaN and infinity survive the sum: even inf plus
    // -inf gives NaN.
    const Vec3 corner = object->TransformPoint(Vec3(1));
    RequireNumber(corner.x + corner.y + corner.z, *object, "its place");
  }
}

void RequireFiniteCaptions(Ui& ui) {
  for (const VisibleWidget& seen : ui.VisibleWidgets()) {
    std::istringstream words(seen.caption);
    for (std::string word; words >> word;) {
      // Sign and percent sign come off first, so "-nan%" is caught. Whole words are compared, so
      // "info" passes.
      if (word.starts_with('-')) word.erase(0, 1);
      if (word.ends_with('%')) word.pop_back();
      if (word != "nan" && word != "inf") continue;
      throw Fault(fmt::format("'{}' reads '{}'", seen.object->Path(), seen.caption));
    }
  }
}

void RequireAboveGround(Engine& engine) {
  const Terrain* terrain = engine.physics.ActiveTerrain();
  if (!terrain) return;
  for (const RigidBody* body : engine.scene.FindAll<RigidBody>()) {
    const Vec3 at = body->object().Position();
    // With the ground at 10 m, a body at 6.1 m passes and one at 6 m is a fault. Kinematic bodies
    // are exempt.
    if (body->isKinematic || at.y > terrain->HeightAt(at) - kBuried) continue;
    throw Fault(fmt::format("'{}' fell through the ground at {:.0f}, {:.0f}, {:.0f}",
                            body->object().Path(), at.x, at.y, at.z));
  }
}

}  // namespace

void RequireSound(Player& player) {
  // Comes before the ground check, where a NaN height would fail the comparison and be reported as
  // a fall.
  RequireFinitePlaces(player.engine.scene);
  RequireFiniteCaptions(player.engine.ui);
  RequireAboveGround(player.engine);
  if (const ZorvVehicleController* vehicle = player.Vehicle()) {
    RequireNumber(vehicle->KMh, vehicle->object(), "the speed");
    RequireNumber(vehicle->currentFuelLiters, vehicle->object(), "the fuel");
    RequireNumber(vehicle->vehicleLife, vehicle->object(), "the life");
  }
}

void RequireNothingHeld(Player& player) {
  for (size_t index = 0; index < kKeyCount; ++index) {
    const auto key = static_cast<Key>(index);
    if (player.engine.input.onScreen.KeyHeld(key)) {
      throw Fault(fmt::format("the key {} is stuck", KeyName(key)));
    }
  }
  for (const Widget* widget : player.engine.scene.FindAll<Widget>(Search::IncludeInactive)) {
    if (widget->Held()) throw Fault(fmt::format("'{}' is stuck", widget->object().Path()));
  }
  const ZorvVehicleController* vehicle = player.Vehicle();
  // While time is slowed or stopped, the pedals and the steering are not judged.
  if (!vehicle || player.engine.time.scale < 1) return;
  if (std::abs(vehicle->verticalInput) > kAtRest) throw Fault("a pedal is stuck");
  if (std::abs(vehicle->horizontalInput) > kAtRest) throw Fault("the steering is stuck");
}

}  // namespace boleia
