// Small helpers of menu panels: the large map's camera and two button tricks.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class Button;
class UiRect;

// Each press moves the camera one step along its own axes: a sensitivity times the frame's length.
class GPSCam : public Component {
 public:
  Ref<Object> CamGPS;
  float SensibilidadeRegulagemCamera = 100;
  float SensibilidadeRegulagemZoom = 10000;
  Ref<Button> GpsUp, GpsDown;  // forward and back
  Ref<Button> Cima, Baixo;     // up and down
  Ref<Button> Esquerda, Direita;

  void GPSUp() { Move(kUp * SensibilidadeRegulagemZoom); }
  void GPSDown() { Move(-kUp * SensibilidadeRegulagemZoom); }
  void GPSLeft() { Move(-kRight * SensibilidadeRegulagemCamera); }
  void GPSRight() { Move(kRight * SensibilidadeRegulagemCamera); }
  void GPSCima() { Move(kForward * SensibilidadeRegulagemCamera); }
  void GPSBaixo() { Move(-kForward * SensibilidadeRegulagemCamera); }

  void OnFirstFrame() override;

 private:
  void Move(Vec3 velocity);
};

// Puts four pieces of interface at fixed offsets from their anchors.
class CorrigPosition : public Component {
 public:
  std::array<Ref<UiRect>, 4> Botao;
  std::array<Vec2, 4> PosBotao;

  void CorrigePosição();
};

// Each press of the button swaps two images, showing `On` first.
class TrocaImageButton : public Component {
 public:
  Ref<Button> StartVeh;
  Ref<Object> On, Off;
  bool EstadoImagem = true;  // the next press shows `On`

  void TrocaImagem();
  void OnFirstFrame() override;
};

// These two only mark an object.
class Tradutor : public Component {};
class ControlScene : public Component {};

}  // namespace boleia
