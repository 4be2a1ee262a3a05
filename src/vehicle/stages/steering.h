// Turns the steering input into the angle of the steered wheels and of the wheel in the cab.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class Steering : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  // Once the centre of mass is set.
  void SetUp();
  // Every physics step while someone drives.
  void VehicleSteeringWheel();

 private:
  void CheckAlignment();
  float PlayerDemand() const;
  // Degrees of lock that the speed allows, at a velocity in the vehicle's own space.
  float Lock(Vec3 velocity) const;
  // Degrees for a steering position: narrowed to the lock, and helped towards a slide.
  float SteerAngleOptimized(float clampHorizontalInput, Vec3 velocity, float limit) const;
  void TurnModel(float step);
  void CancelBlinkerAfterTurn();
  int ModelAxis() const;

  float angleSteeringClamp = 0;   // the steering's position, -1..1
  float angleVolantIntern = 0;    // the model's
  float volantStartRotation = 0;  // degrees
  float volantDistortion = 0;     // which way, and how hard, a damaged vehicle pulls
};

}  // namespace boleia
