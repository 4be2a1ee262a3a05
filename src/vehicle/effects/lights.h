// Switches a vehicle's lamps to match its switches, its pedals and its gear.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class VehicleLights : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  void SetUp();
  void LightsManager();

 private:
  void DisableAllLightsOnStart();
  void SetLightValuesStart();
  void ReportGroups();
  void ShowMainLights() const;
  float Braking() const;
  // Rises to `peak` and falls to 0 again, over and over.
  float Pulse(float peak, float speed) const;

  bool enableLightsOnStart = false;
  std::vector<float> headlightsRange;  // of each main light's high beam
};

}  // namespace boleia
