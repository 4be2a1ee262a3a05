// Forces on the body that keep a vehicle planted and easy to drive. All run in the physics step.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class Stabilisers : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  // For a moving vehicle: against roll, slides, spins and tumbling, then the drag of its speed.
  void Stabilize();
  // Extra gravity and down force.
  void PressDown();
  // Slows a vehicle whose pedals have been left alone for a while.
  void ApplyCoastingDrag();

 private:
  const VehiclePhysicsStabilizersClass& Settings() const {
    return vehicle_._vehiclePhysicStabilizers;
  }
  // 1 upright, less on its side.
  float InclinationFactorForcesDown() const;
  void StabilizeVehicleRollForces();
  void ResistRoll(const WheelCollider& left, const WheelCollider& right);
  void StabilizeVehicleRotation();
  void StabilizeAngularRotation();
  void StabilizeAirRotation();
  void SetSpeedDrag();

  float downForceFixedUpdateRef = 0;  // N
  float previousRotation = 0;         // the heading when all wheels were last on the ground
  float reverseForceTimer = 0;        // s of coasting
};

}  // namespace boleia
