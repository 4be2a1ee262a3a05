// Ways of choosing which camera shows.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"

namespace boleia {

class Camera;

// Steps through a list, which may be empty, with one camera's object active.
class CameraCycle : public Component {
 public:
  std::vector<Ref<Camera>> cameras;

  void ShowCamera(int index);

 protected:
  void NextCamera();
  virtual void OnCameraShown() {}

  int currentCameraIndex = 0;
};

// The cycle alone, on C.
class EscolhaDeCameras : public CameraCycle {
 public:
  void OnFirstFrame() override { ShowCamera(0); }
  void OnFrame() override;
};

class TrocaCam : public Component {
 public:
  std::array<Ref<Object>, 3> Camera;
  int CamAtiva = 0;  // wraps upwards only: below 0 nothing changes

  void TrocarCam(int Um) { CamAtiva += Um; }
  void OnFrame() override;
};

class View_Interior : public Component {
 public:
  Ref<Object> CameraExt;
  std::vector<Ref<Object>> CameraInt;  // the first twenty count

  void DesativaCAM();
};

// A zone beside the small car: whatever enters it swaps the truck's cameras for the car's.
class Controlador_Uno : public Component {
 public:
  Ref<Camera> CamerasCaminhao, CamerasIntCaminhao;
  Ref<Object> CamerasUno, CameraInternaUno;

  void OnTriggerEnter(Collider&) override { ShowCar(true); }
  void OnTriggerExit(Collider&) override { ShowCar(false); }

 private:
  void ShowCar(bool shown);
};

// A zone inside the small car.
class EstaDentroUno : public Component {
 public:
  std::array<Ref<Controlador_Uno>, 2> Entrada;

  void OnTriggerEnter(Collider&) override { EnableEntries(false); }
  void OnTriggerExit(Collider&) override { EnableEntries(true); }

 private:
  void EnableEntries(bool enabled);
};

}  // namespace boleia
