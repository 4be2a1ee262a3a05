// Sets the wheel colliders up, reads them, and keeps their height and grip in step with the driver
// and the ground.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class Wheels : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  bool HasMainWheels() const;
  void ConfigureSubsteps() const;
  void SetWheelCollidersOnStart();

  // Every physics step.
  void CheckGroundedWheelsOnFixedUpdate();
  void SetGeneralSuspensionHeight();
  void SetWheelCollidersFrictionFixedUpdate();

  // Every frame.
  void DiscoverAverageRpm();
  void UpdateWheelMeshes();

 private:
  void SetWheelColliderFrictionOnStart(const WheelClass& wheel) const;
};

}  // namespace boleia
