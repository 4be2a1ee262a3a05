// Small things on or beside the player's truck.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class Button;
class Camera;
class Text;
class ZorvVehicleController;

// Blinkers on Q and E, and a brake light on S. Both blink in step: one count serves them.
class Luzes : public Component {
 public:
  int Tempo = 50;  // frames in a blink
  Ref<Object> LuzPiscaEsq, LuzPiscaDir, LuzFreio;
  bool LigDeslPiscaDir = false, LigDeslPiscaEsq = false;
  float Contagem = 0;  // frames into this blink
  bool EstaNoCarro = false;
  // Optional. Its blinkers also cancel themselves and answer to buttons, and have the last word;
  // its brakes, on any control, light the brake light too.
  Ref<ZorvVehicleController> follows;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SistPiscas();
  void SistLuzes();
  void PiscaEsquerdo() const { Blink(*LuzPiscaEsq, LigDeslPiscaEsq); }
  void PiscaDireito() const { Blink(*LuzPiscaDir, LigDeslPiscaDir); }
  void Blink(Object& light, bool on) const;
};

// On a trailer: its lamps, following whichever vehicle tows it.
class LuzesCarreta : public Luzes {};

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
