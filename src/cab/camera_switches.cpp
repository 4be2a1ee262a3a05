/*
 * Chooses which camera shows: by stepping through a list on a key, by enforcing an index in each
 * frame, or by swapping whole sets when a trigger or a caller asks.
 */
#include "cab/camera_switches.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace boleia {

void CameraCycle::ShowCamera(int index) {
  // This also covers an empty list, where index 0 is not below the size of 0.
  if (index >= std::ssize(cameras)) return;
  currentCameraIndex = index;
  for (int i = 0; i < std::ssize(cameras); ++i) {
    // The others go off before the chosen one comes on, so the switch does not overlap the old
    // camera with the new.
    if (i != index) cameras[i]->object().SetActive(false);
  }
  cameras[index]->object().SetActive(true);
  OnCameraShown();
}

void CameraCycle::NextCamera() {
  LogInfo("C button has been pressed. Switching to the next camera");
  ShowCamera(currentCameraIndex + 1 < std::ssize(cameras) ? currentCameraIndex + 1 : 0);
}

void EscolhaDeCameras::OnFrame() {
  if (engine().input.onScreen.KeyPressed(Key::C)) NextCamera();
}

void TrocaCam::OnFrame() {
  // Too high an index goes to 0, not to the remainder: 4 gives 0 rather than 1.
  if (CamAtiva >= std::ssize(Camera)) CamAtiva = 0;
  if (CamAtiva < 0) return;
  for (int i = 0; i < std::ssize(Camera); ++i) Camera[i]->SetActive(i == CamAtiva);
}

void View_Interior::DesativaCAM() {
  constexpr size_t kMost = 20;
  CameraExt->SetActive(false);
  for (size_t i = 0; i < std::min(CameraInt.size(), kMost); ++i) CameraInt[i]->SetActive(true);
}

void Controlador_Uno::ShowCar(bool shown) {
  CamerasCaminhao->SetEnabled(!shown);
  CamerasIntCaminhao->SetEnabled(!shown);
  CamerasUno->SetActive(shown);
  CameraInternaUno->SetActive(shown);
}

void EstaDentroUno::EnableEntries(bool enabled) {
  for (const Ref<Controlador_Uno>& entry : Entrada) entry->SetEnabled(enabled);
}

}  // namespace boleia
