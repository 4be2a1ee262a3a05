/*
 * Gathers the running game's state into one ordered JSON object. DescribeState reaches everything
 * through the player and its engine, and leaves the vehicle and the preferences to helpers of
 * their own. Measured values pass through Number on the way, which keeps the output short.
 */
#include "play/state.h"

#include <nlohmann/json.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "play/player.h"
#include "traffic/traffic_manager.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

using Json = nlohmann::ordered_json;

// To a thousandth, and without a fraction where there is none.
Json Number(double value) {
  const double rounded = std::round(value * 1000) / 1000;
  // 2.0004 becomes the integer 2, while 0.12345 stays a fraction, 0.123. The bound keeps huge
  // values and infinity out of the cast, which could not hold them.
  const bool whole = rounded == std::trunc(rounded) && std::abs(rounded) < 1e15;
  return whole ? Json(static_cast<int64_t>(rounded)) : Json(rounded);
}

Json DescribeVehicle(const ZorvVehicleController* vehicle) {
  // Becomes JSON null, so the "vehicle" key is present even without one.
  if (!vehicle) return nullptr;
  const Object& object = vehicle->object();
  const Vec3 position = object.Position();
  return {{"kmh", Number(vehicle->KMh)},
          {"gear", vehicle->currentGear},
          {"fuel", Number(vehicle->currentFuelLiters)},
          {"mass", Number(object.Require<RigidBody>().mass)},
          {"life", Number(vehicle->vehicleLife)},
          {"position", {Number(position.x), Number(position.y), Number(position.z)}},
          {"yaw", Number(object.WorldEuler().y)},
          {"upright", Angle(object.Up(), kUp) < 45},
          {"hitched", static_cast<bool>(vehicle->cameras.trailer)}};
}

Json DescribePreferences(const Preferences& prefs) {
  Json all = Json::object();
  for (const auto& [key, entry] : prefs.All()) {
    // A float widened to double would print its error, 0.1 as 0.10000000149011612, so floats are
    // rounded first.
    const float* number = std::get_if<float>(&entry.value);
    all[key] = number ? Number(*number) : std::visit([](auto& v) { return Json(v); }, entry.value);
  }
  return all;
}

}  // namespace

Json DescribeState(Player& player) {
  const Engine& engine = player.engine;
  const TrafficManager* traffic = engine.scene.Find<TrafficManager>();
  return {{"scene", engine.scene.Name()},    {"time", Number(engine.time.now)},
          {"money", Number(player.Money())}, {"vehicle", DescribeVehicle(player.Vehicle())},
          {"route", player.RouteNodes()},    {"traffic", traffic ? traffic->LiveCars() : 0},
          {"widgets", player.Widgets()},     {"prefs", DescribePreferences(engine.prefs)}};
}

}  // namespace boleia
