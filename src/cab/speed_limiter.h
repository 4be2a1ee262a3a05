// The cab drawer's speed limiter.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class Button;
class Text;
class ZorvVehicleController;

// Sets the vehicle's top speed, without bounds.
class LimitadorVel : public Component {
 public:
  Ref<Text> VelocidadeLimite;
  Ref<ZorvVehicleController> Controlador;
  Ref<Button> Cima, Baixo;

  void AumentaLimite();
  void AbaixaLimite();

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace boleia
