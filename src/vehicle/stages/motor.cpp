/*
 * Runs the engine as a running flag, a sound pitch and a fuel level. VehicleRPMFunction derives
 * the pitch from the road speed and gear, or from the pedal while the engine revs freely, and
 * reads the rpm off a curve that SetUp must have filled. FuelManager burns fuel by the same pitch
 * and stops the engine when the tank is empty.
 */
#include "vehicle/stages/motor.h"

#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace boleia {
namespace {

constexpr float kStopTimeShare = 0.8f;  // of the time that a start takes
constexpr float kPlayerStartPedal = 0.5f;
constexpr float kNeedleRate = 10;  // 1/s

}  // namespace

void Motor::SetUp() {
  FuelAdjustmentClass& fuel = vehicle_._fuel;
  // In this order a negative capacity still gives 0, where a clamp would have its bounds reversed.
  fuel.startingFuel = std::max(0, std::min(fuel.startingFuel, fuel.capacityInLiters));
  vehicle_.currentFuelLiters =
      vehicle_.engine().prefs.GetFloat(vehicle_.NomeParaSalvar, fuel.capacityInLiters);
  const auto period = static_cast<float>(vehicle_.TempoParaSalvar);
  // The callback holds this, so the Motor has to live as long as the vehicle may make the call.
  vehicle_.CallEvery(period, period, [this] { vehicle_.SaveFuel(); });

  // The top of the curve lies beyond the highest pitch, so the needle never quite reaches it.
  VehicleAdjustmentClass& settings = vehicle_._vehicleSettings;
  settings.rpmCurve.keys = {
      {kIdlePitch, static_cast<float>(settings.minVehicleRPM)},
      {vehicle_._sounds.speedOfEngineSound + 0.15f, static_cast<float>(settings.maxVehicleRPM)}};
}

// youCanCall stays false for the whole start or stop. A stop clears the running flag first and
// then waits: a delay of 2 s makes it 1.6 s.
Routine Motor::StartEngineCoroutine(bool startEngine) {
  const float delay = vehicle_._vehicleSettings.delayToStartTheEngine;
  vehicle_.youCanCall = false;
  vehicle_.enableEngineSound = startEngine;
  if (startEngine) {
    co_await Seconds(delay);
    // Tested after the wait, so the fuel level at the end of the delay decides.
    if (vehicle_.currentFuelLiters > 0) vehicle_.theEngineIsRunning = true;
  } else {
    vehicle_.theEngineIsRunning = false;
    co_await Seconds(delay * kStopTimeShare);
  }
  vehicle_.youCanCall = true;
}

void Motor::FollowDriver() {
  if (!vehicle_.Driven()) {
    if (vehicle_.theEngineIsRunning) vehicle_.StopEngine();
  } else if (vehicle_._vehicleSettings.turnOnWhenAccelerating && !vehicle_.theEngineIsRunning) {
    const float threshold = vehicle_.DrivenByAI() ? kPedalDeadZone : kPlayerStartPedal;
    if (std::abs(vehicle_.verticalInput) > threshold) vehicle_.StartEngine();
  }
}

void Motor::VehicleRPMFunction() {
  const float delta = vehicle_.engine().time.delta;
  VehicleAdjustmentClass& settings = vehicle_._vehicleSettings;
  float rpm = 0;
  if (vehicle_.theEngineIsRunning && vehicle_.Driven()) {
    vehicle_.pitchAUDforRPM = Clamp(RevsFreely() ? FreePitch() : RoadPitch(), kIdlePitch,
                                    vehicle_._sounds.speedOfEngineSound);
    UpdateLaunchBoost(delta);
    rpm = settings.rpmCurve.Evaluate(vehicle_.pitchAUDforRPM);
  } else {
    vehicle_.pitchAUDforRPM = 0;
    rpmTorqueFactor = 0;
  }
  // Eased even when the engine is off, so the needle sinks to 0 instead of jumping. At 50 frames a
  // second it covers a fifth of the gap each frame.
  settings.vehicleRPMValue = Lerp(settings.vehicleRPMValue, rpm, kNeedleRate * delta);
}

bool Motor::RevsFreely() const {
  return vehicle_.handBrakeTrue || vehicle_.currentGear == ZorvVehicleController::kNeutral;
}

float Motor::RoadPitch() const {
  return vehicle_._vehicleTorque.RevsShare(vehicle_.currentGear, vehicle_.KMh) *
         vehicle_._sounds.speedOfEngineSound;
}

float Motor::FreePitch() const {
  // With automatic gears the back pedal revs the engine too; with manual gears only the forward
  // one does.
  const float pedal = vehicle_.automaticGears ? std::abs(vehicle_.verticalInput) : PedalForward();
  return kIdlePitch + pedal * vehicle_._sounds.speedOfEngineSound * 0.8f;
}

void Motor::UpdateLaunchBoost(float delta) {
  const float fullBoost = vehicle_._vehicleTorque.rpmAffectsTheTorque;
  if (fullBoost <= 0.25f) {
    rpmTorqueFactor = 0;
  } else if (RevsFreely() && std::abs(vehicle_.verticalInput) > 0.9f) {
    // Builds faster than it fades, so some of the boost is left just after the vehicle pulls away.
    rpmTorqueFactor = Lerp(rpmTorqueFactor, fullBoost, 2.5f * delta);
  } else {
    rpmTorqueFactor = Lerp(rpmTorqueFactor, 0, 1.5f * delta);
  }
}

void Motor::FuelManager() {
  if (!vehicle_.theEngineIsRunning) return;
  const FuelAdjustmentClass& fuel = vehicle_._fuel;
  float& litres = vehicle_.currentFuelLiters;
  if (fuel.infinityFuel) {
    litres = fuel.capacityInLiters;
  } else {
    const float fullPitch = vehicle_._sounds.speedOfEngineSound;
    const float revs = Ratio(Clamp(vehicle_.pitchAUDforRPM, kIdlePitch, fullPitch), fullPitch);
    // At a high frame rate a frame's fuel is less than a full tank's float can register, so what
    // was not taken off is carried over.
    unburnt += revs * vehicle_.engine().time.delta / 10 * fuel.consumption;
    // Takes off what the float can register and leaves the rest in unburnt. Near 60 litres, floats
    // lie about 0.0000038 apart: 0.000001 changes nothing and is kept, but 0.000002 removes one
    // whole step and leaves unburnt slightly negative, which later frames make up.
    const float before = std::exchange(litres, litres - unburnt);
    unburnt -= before - litres;
  }
  if (litres <= 0) {
    litres = 0;
    vehicle_.StopEngine();
  }
}

}  // namespace boleia
