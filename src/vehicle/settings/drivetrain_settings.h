// The tuning of a vehicle's engine, gearbox and tank.
#pragma once

#include <array>

#include "engine/core/curve.h"
#include "engine/scene/ref.h"

namespace boleia {

class Object;

inline constexpr int kMostGears = 12;

// Torque against speed in table units, for each gear.
std::array<Curve, kMostGears> DefaultTorqueCurves();

struct TorqueAdjustmentClass {
  int maxVelocityKMh = 200;  // no drive above it
  int numberOfGears = 7;
  float gearShiftTime = 0.4f;          // s
  float speedOfGear = 1.3f;            // km/h per table unit
  float decreaseTorqueByGear = 0.05f;  // share lost with each gear above the first
  float rpmAffectsTheTorque = 4;       // launch boost from revving before pulling away
  float engineTorque = 1;              // N m per kg of vehicleMass, at each driven wheel
  float speedEngineTorque = 0.75f;     // 1/s: how fast torque follows the pedal

  // By GearIndex(gear); speeds are in table units.
  using SpeedTable = std::array<int, kMostGears>;
  std::array<Curve, kMostGears> gearsArray = DefaultTorqueCurves();
  SpeedTable minVelocityGears{0, 15, 35, 55, 75, 95, 115, 135, 155, 175, 195, 215};
  SpeedTable idealVelocityGears{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240};
  SpeedTable maxVelocityGears{45, 65, 85, 105, 125, 145, 165, 185, 205, 225, 245, 265};

  // Reverse and neutral share the first gear's entries.
  static size_t GearIndex(int gear) { return gear > 1 ? gear - 1 : 0; }
  float LowestKmh(int gear) const { return speedOfGear * minVelocityGears.at(GearIndex(gear)); }
  float HighestKmh(int gear) const { return speedOfGear * maxVelocityGears.at(GearIndex(gear)); }
  // How fast the road turns the engine in a gear, as a share of its highest pitch.
  float RevsShare(int gear, float kmh) const;
  // The automatic gearbox leaves the gear above the one and below the other.
  float UpShiftKmh(int gear) const;
  float DownShiftKmh(int gear) const;
};

struct FuelAdjustmentClass {
  bool infinityFuel = true;
  int capacityInLiters = 50;
  int startingFuel = 50;     // l
  float consumption = 0.2f;  // litres in ten seconds at full revs
};

struct VehicleAdjustmentClass {
  int vehicleMass = 2000;  // kg: the body's at set-up; drive, brakes and aids scale with it
  bool startOn = true;     // the engine already runs when a scene starts in this vehicle
  bool startBraking = false;
  bool turnOnWhenAccelerating = true;
  float delayToStartTheEngine = 1.5f;  // s
  int minVehicleRPM = 850;
  int maxVehicleRPM = 7000;
  Ref<Object> internalPlayerMesh;  // the driver's figure

  // State.
  float vehicleRPMValue = 0;  // what the gauges show
  Curve rpmCurve;             // from engine pitch to rpm
};

}  // namespace boleia
