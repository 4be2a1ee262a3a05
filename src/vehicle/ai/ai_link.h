// Lets a computer driver take a vehicle that nobody else wants, and passes its inputs on.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class AILink : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  // Every frame, for a vehicle that accepts an AI.
  void VehicleAIUpdate();

 private:
  void DecideWhoDrives();
};

}  // namespace boleia
