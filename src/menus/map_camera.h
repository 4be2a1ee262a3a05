// The large map's camera, moved by its buttons.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class Button;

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

}  // namespace boleia
