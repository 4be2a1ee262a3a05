/*
 * Reads the shop's list of vehicles and works out the figures shown for one of them. The engine
 * builds and keeps a single Fleet, whose constructor checks the whole list, so LoadFleet hands out
 * entries already in order and complete. DataSheet goes by an entry's `kind` to the tuning and the
 * design, and computes its rows from those on each call.
 */
#include "scenes/vehicles/fleet.h"

#include <fmt/core.h>

#include "art/vehicles/design.h"
#include "engine/engine.h"
#include "scenes/vehicles/tuning.h"
#include "state/data_game.h"

namespace boleia {
namespace {

// Turns the tuned consumption into litres a minute: 0.5 is shown as "3,0 L/min".
constexpr float kFuelPeriodsAMinute = 6;

struct Fleet {
  std::vector<FleetVehicle> vehicles;

  explicit Fleet(Engine& engine) {
    const Data file = engine.LoadData("fleet.toml");
    for (const Data& entry : file["vehicle"].Items()) {
      vehicles.push_back({entry.Get<int>("number"), entry.Get<std::string>("kind"),
                          entry.Get<std::string>("make"), entry.Get<std::string>("name"),
                          entry.Get<std::string>("blurb"), entry["price"].Within(0, 1e7f),
                          entry["board"].OneOf<FreightBoard>(
                              {"Fretes", "FretesCarreta", "Fretes1313", "Backup"})});
      // The entry is already in the list, so the size is the number it must have: 1 for the first.
      // This makes vehicles[number - 1] the right lookup.
      if (vehicles.back().number != std::ssize(vehicles))
        entry["number"].Fail("expected one more than the last");
    }
    if (std::ssize(vehicles) != kVehicleCount) {
      file["vehicle"].Fail(
          fmt::format("expected {} vehicles, as kVehicleCount says", kVehicleCount));
    }
    file.RejectUnread();
  }
};

// Gives 0 when no file has the group and key. Where several do, the last one wins.
float Tuned(const Tuning& tuning, std::string_view group, std::string_view key) {
  float value = 0;
  for (const Data& file : tuning) {
    if (file.Has(group)) file[group].Read(key, value);
  }
  return value;
}

std::string OneDecimal(float value) {
  // Rounded before it is split, so that 7.96 carries over to "8,0".
  const long tenths = std::lround(value * 10);
  return fmt::format("{},{}", tenths / 10, tenths % 10);
}

}  // namespace

const std::vector<FleetVehicle>& LoadFleet(Engine& engine) {
  return engine.Shared<Fleet>().vehicles;
}

std::vector<DataSheetRow> DataSheet(Engine& engine, const FleetVehicle& vehicle) {
  const Tuning tuning = LoadTuning(engine, vehicle.kind);
  const VehicleDesign design = LoadVehicleDesign(engine, vehicle.kind);
  const float mass = Tuned(tuning, "_vehicleSettings", "vehicleMass");
  // The tuning gives torque per kilogram of the vehicle, so the mass has to be multiplied in.
  const float torque = Tuned(tuning, "_vehicleTorque", "engineTorque") * mass;
  // Two wheels to an axle: three axles, two of them driven, read "6x4".
  const int driven = 2 * static_cast<int>(design.driven.size());
  return {{"Tração", fmt::format("{}x{}", 2 * design.axles.size(), driven)},
          {"Força", fmt::format("{:.0f} kN", torque * driven / design.wheel.radius / 1000)},
          {"Peso", OneDecimal(mass / 1000) + " t"},
          {"Marchas", fmt::format("{}", Tuned(tuning, "_vehicleTorque", "numberOfGears"))},
          {"Velocidade máxima",
           fmt::format("{} km/h", Tuned(tuning, "_vehicleTorque", "maxVelocityKMh"))},
          {"Consumo máximo",
           OneDecimal(Tuned(tuning, "_fuel", "consumption") * kFuelPeriodsAMinute) + " L/min"}};
}

}  // namespace boleia
