// The engine: starting and stopping, its revs, and the fuel that it burns.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class Motor : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  // Loads the fuel and begins saving it.
  void SetUp();
  Routine StartEngineCoroutine(bool startEngine);

  // Every frame.

  // Stops when nobody drives, and starts on a pedal.
  void FollowDriver();
  void VehicleRPMFunction();
  void FuelManager();

  // The share of torque that revving before pulling away has added.
  float LaunchBoost() const { return rpmTorqueFactor; }

 private:
  bool RevsFreely() const;
  float RoadPitch() const;
  float FreePitch() const;
  void UpdateLaunchBoost(float delta);

  float rpmTorqueFactor = 0;
  float unburnt = 0;  // l
};

}  // namespace boleia
