// The cab drawer's switches (speed limiter, muffling, mud flaps) and the pick-up's speed readout.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class Button;
class Camera;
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

// Switches the filters that muffle what is heard in the cab.
class Ativa_Abafamento : public Component {
 public:
  Ref<Camera> CameraInterior;

  void AtivaAbafo() { Muffle(true); }
  void DesativaAbafo() { Muffle(false); }

 private:
  void Muffle(bool on);
};

class AumentaLameiro : public Component {
 public:
  Ref<Object> Lameiro;
  float QuantiaAumentar = 0, QuantiaDiminuir = 0;  // of its scale in y

  void AumentaScale() { Lameiro->SetLocalScale(Lameiro->LocalScale() + kUp * QuantiaAumentar); }
  void DiminuiaScale() { Lameiro->SetLocalScale(Lameiro->LocalScale() - kUp * QuantiaDiminuir); }
};

// The pick-up's speed readout.
class Vel_Oroch : public Component {
 public:
  Ref<Text> TextoVelocidade;
  Ref<ZorvVehicleController> Controlador;

  void OnFrame() override;
};

}  // namespace boleia
