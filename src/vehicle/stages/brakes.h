// Everything that slows a vehicle on purpose: pedal, handbrake, the holds at rest, ABS and the
// engine brake. All of it runs in the physics step.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class BrakeSystem : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  // Holds back a vehicle that is too fast for its gear.
  void StabilizeMotorBrakeForce();
  // Sets the torque on the wheels.
  void Brakes();
  // With ABS the pedal leaves the wheels alone and slows the body instead.
  void ApplyAbsForce();

 private:
  // N m at each wheel, for a fully pressed pedal.
  float FullTorque() const { return vehicle_._brakes.vehicleBrakingForce * Mass(); }
  float FootBrakeInput() const;
  float HandBrakeInput() const;
  bool ShouldHoldStill() const;
  void ApplyBrakeInWheels(WheelCollider& wheelCollider, bool handBrake, float sumHandBrake,
                          float sumFootBrake) const;
  float SettlingTorque(const WheelCollider& wheel) const;
  float AbsPedal() const;

  float currentEngineBrakeLerpValue = 0;  // N
  float absLerpFactor = 0;                // the share of the ABS force let through
};

}  // namespace boleia
