// Feeds the gauge panel and turns the dashboard's needles, while the player drives.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class Speedometer : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  void SetUp();
  void SpeedometerAndOthers();

 private:
  void FeedPanel(const SpeedometerModel1& model) const;
  void TurnNeedles(const SpeedometerModel2& model) const;
  float FuelUsed() const;

  // Shares of top speed and of full revs, eased.
  float speedFactor_ = 0;
  float rpmFactor_ = 0;
  float kmh_ = 0;  // eased too
  Vec3 speedPointerStartRotation{0}, rpmPointerStartRotation{0}, fuelPointerStartRotation{0};
};

}  // namespace boleia
