// Turns the pedal into torque at the driven wheels.
#pragma once

#include "vehicle/stages/motor.h"

namespace boleia {

class Drive : public VehicleStage {
 public:
  Drive(ZorvVehicleController& vehicle, const Motor& motor)
      : VehicleStage(vehicle), motor_(motor) {}

  // Every physics step.
  void ApplyTorque();
  void ScaleTorque(float factor) { lastKnownTorque *= factor; }

 private:
  float VehicleTorque(const WheelCollider& wheelCollider, float torqueInfluence);
  bool CanDrive(const WheelCollider& wheel) const;
  float TargetTorque() const;
  float GroundFactor(const WheelCollider& wheel) const;
  float DifferentialFactor(WheelClass::WheelPosition side) const;

  const Motor& motor_;
  float lastKnownTorque = 0;  // N m; shared, so it builds up faster with more driven wheels
};

}  // namespace boleia
