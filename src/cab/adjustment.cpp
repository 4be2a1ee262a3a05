/*
 * Redraws a door mirror's camera on some frames only, and turns seat and mirror buttons into small
 * moves of the driver's camera and the mirrors. The mode buttons flip flags that OnFrame copies to
 * the two panels, and the flag of the chosen side decides which mirror TurnMirrors moves.
 */
#include "cab/adjustment.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/listeners.h"
#include "engine/ui/widget.h"

namespace boleia {

void RetrovisorVehicle::OnFrame() {
  constexpr float kRange = 4;  // m
  const Vec3 eye = cameraPlayer->Position();
  if (pularFrames == -1 || Distance(eye, cam->object().Position()) >= kRange) return;
  anguloAtual = Angle(object().Position() - eye, cameraPlayer->Forward());
  // The angle is tested first, so frames spent looking away are not counted. With pularFrames at 2
  // the count goes 1, 2, 3 and the third frame draws; at 0 each frame that gets this far does.
  if (anguloAtual >= anguloLimite || ++contadorFrames <= pularFrames) return;
  contadorFrames = 0;
  cam->Render();
}

void Trunel_Regulagem::OnFirstFrame() {
  AtivaRegulagemEspelhos->onClick.Clear();
  AtivaRegulagemEspelhos->onClick.Add(Calls(*this, &Trunel_Regulagem::RegularEspelhos));
  AtivaRegulagemBanco->onClick.Clear();
  AtivaRegulagemBanco->onClick.Add(Calls(*this, &Trunel_Regulagem::DefineRegularBanco));
}

void Trunel_Regulagem::OnFrame() {
  InterfaceReguladoraDeEspelhos->SetActive(RegularEspelhosBool);
  InterfaceRegulagemDeBanco->SetActive(RegularBanco);
}

void Trunel_Regulagem::SelectMirror(bool left) {
  RegularEspelhoEsquerdo = left;
  RegularEspelhoDireito = !left;
}

void Trunel_Regulagem::MoveSeat(Vec3 direction) {
  CameraMotorista->Translate(direction * (SensibilidadeRegulagemCamera * engine().time.delta));
}

void Trunel_Regulagem::Turn(Object& part, Vec3 axis) {
  part.Rotate(axis * (VelocidadeRotação * engine().time.delta));
}

void Trunel_Regulagem::TurnMirrors(Vec3 axis) {
  // Both flags start false, so nothing turns until SelectMirror has chosen a side.
  if (RegularEspelhoEsquerdo) Turn(*EspelhoEsquerdo, axis);
  if (RegularEspelhoDireito) Turn(*EspelhoDireito, axis);
}

void RegCamInt::OnFirstFrame() {
  DesativaRegulagem->onClick.Add(Calls(*this, &RegCamInt::VoltaPosOriginal));
}

void RegCamInt::VoltaPosOriginal() {
  CameraIntt->fieldOfView = 80;
  CameraInt->SetLocalPosition(PosCam);
  CameraInt->SetRotation({});
  MaoVolante->SetActive(true);
}

void RegCamInt::MudaPosBotao() { Botao->object().SetLocalPosition(Position); }

}  // namespace boleia
