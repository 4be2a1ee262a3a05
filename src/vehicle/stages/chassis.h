// The body of a vehicle: its mass, its doors and the figure in its seat.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class Chassis : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  void SetUp();
  // Every frame.
  void ShowDriver() const;

 private:
  void SetUpDoors();
  void SetUpBody();
};

}  // namespace boleia
