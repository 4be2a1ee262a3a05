// The pick-up's speed readout.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class Text;
class ZorvVehicleController;

class Vel_Oroch : public Component {
 public:
  Ref<Text> TextoVelocidade;
  Ref<ZorvVehicleController> Controlador;

  void OnFrame() override;
};

}  // namespace boleia
