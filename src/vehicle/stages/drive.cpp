/*
 * Sets the motor torque of each driven wheel from pedal, gear and speed. TargetTorque gives what
 * the pedal asks for, lastKnownTorque follows it with a delay, and factors for wear, ground, gear
 * and turning scale the result per wheel. The gearbox cuts or raises the stored torque through
 * ScaleTorque during shifts.
 */
#include "vehicle/stages/drive.h"

#include "vehicle/stages/ground.h"

namespace boleia {
namespace {

constexpr float kReverseTorque = 0.8f;  // of first gear's
constexpr float kRunawayRim = 99999;    // rpm x radius

}  // namespace

void Drive::ApplyTorque() {
  const bool powered = vehicle_.theEngineIsRunning && vehicle_.Driven();
  VehicleWheelsClass& wheels = vehicle_._wheels;
  for (size_t i = 0; i < wheels.size(); ++i) {
    if (!wheels[i].wheelDrive) continue;
    WheelCollider& collider = *wheels[i].wheelCollider;
    collider.motorTorque = powered ? DifferentialFactor(wheels.SideOf(i)) *
                                         VehicleTorque(collider, wheels[i].torqueFactor)
                                   : 0;
  }
}

float Drive::VehicleTorque(const WheelCollider& wheelCollider, float torqueInfluence) {
  // Returning here leaves lastKnownTorque as it was, so drive resumes from the stored value after
  // a shift or braking.
  if (!CanDrive(wheelCollider)) return 0;

  const TorqueAdjustmentClass& torque = vehicle_._vehicleTorque;
  const float target = TargetTorque();
  // A change of direction starts from zero; otherwise the wheels would first be driven the old
  // way.
  if (target * lastKnownTorque < 0) lastKnownTorque = 0;
  lastKnownTorque = Lerp(lastKnownTorque, target, kStep * torque.speedEngineTorque);

  const float wear = vehicle_._damage.affectTorque ? vehicle_.LifeShare() : 1;
  // By default seventh gear keeps 1 - 0.05 * 6 = 0.7 of the torque; the floor of 0.3 keeps a large
  // loss per gear from reversing it.
  const float gearing =
      Clamp(1 - torque.decreaseTorqueByGear * (std::abs(vehicle_.currentGear) - 1), 0.3f, 1);
  const float boost = vehicle_.DrivenByPlayer() ? 1 + motor_.LaunchBoost() : 1;
  return lastKnownTorque * wear * GroundFactor(wheelCollider) * vehicle_.vehicleScale * gearing *
         torqueInfluence * boost;
}

bool Drive::CanDrive(const WheelCollider& wheel) const {
  const float rpm = std::abs(wheel.Rpm());
  const bool spinning = rpm * wheel.radius > kRunawayRim ||
                        (vehicle_.KMh < kStandingKmh && rpm > WheelSpinRpm(wheel));
  const bool inGear =
      vehicle_.currentGear != ZorvVehicleController::kNeutral && !vehicle_.changinGears;
  return inGear && !spinning && !PedalsReleased() && !vehicle_.handBrakeTrue &&
         !vehicle_.isBraking && vehicle_.KMh <= vehicle_._vehicleTorque.maxVelocityKMh;
}

float Drive::TargetTorque() const {
  const TorqueAdjustmentClass& torque = vehicle_._vehicleTorque;
  const Curve& curve = torque.gearsArray.at(torque.GearIndex(vehicle_.currentGear));
  // The curve is read in table units: 78 km/h / 1.3 = 60, where third gear's default curve is at
  // its full 1.
  const float full =
      torque.engineTorque * Mass() * curve.Evaluate(Ratio(vehicle_.KMh, torque.speedOfGear));
  // CanDrive has already ruled out neutral, so what remains below is reverse, driven by the back
  // pedal with automatic gears and the forward pedal with manual ones.
  if (vehicle_.currentGear > 0) return full * PedalForward();
  return -kReverseTorque * full * (vehicle_.automaticGears ? PedalBack() : PedalForward());
}

float Drive::GroundFactor(const WheelCollider& wheel) const {
  const auto* ground =
      Ground(vehicle_, wheel.GroundHit()).FirstOf(vehicle_._groundFriction.grounds);
  return ground ? ground->torqueInThisGround : 1;
}

// The wheels on the outside of a turn get more.
float Drive::DifferentialFactor(WheelClass::WheelPosition side) const {
  const float steering = vehicle_.volantDir_horizontalInput;
  // The inner side clamps to 0 and keeps a factor of 1. At 30 degrees and full steering the outer
  // side gets 1 + 0.5 * 0.2 = 1.1 by default.
  const float outside = Clamp01(side == WheelClass::WheelPosition::Left ? steering : -steering);
  return 1 + std::abs(vehicle_.finalAngleDegress) / 60 * 0.2f * outside *
                 vehicle_._wheels.differentialInfluence;
}

}  // namespace boleia
