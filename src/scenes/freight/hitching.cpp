/*
 * Builds the step in which a driver backs up to a trailer and couples it. AddHitching puts the
 * component on the board's object, gives it the truck and the figures for a loaded rig, then adds
 * a camera, a notice and a button that all start hidden. The board's truck, controls and figures
 * are read here, so they must be filled in first.
 */
#include "art/freight/job_sounds.h"
#include "cab/hitch.h"
#include "cab/visibility.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "freight/trailer_board.h"
#include "scenes/freight/trailer_freight.h"
#include "scenes/zones/zones.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// From over the inside of the yard's loop, where nothing stands. The rig lies across the screen,
// between the notices and the gauges.
Object& AddOverheadCamera(Object& truck) {
  // As a child of the truck, the eye keeps its view while the rig moves: 13 to the side, 12.5 up,
  // and aimed 4.5 behind the truck's origin to take in the trailer too.
  constexpr Vec3 kEye{-13, 12.5f, -3}, kTarget{0, 1.6f, -4.5f};
  Object& eye = truck.AddChild("CameraAltaFrete", kEye, LookRotation(kTarget - kEye));
  eye.Add<Camera>().fieldOfView = 50;
  eye.SetActive(false);
  return eye;
}

Object& AddHitchNotice(Object& canvas) {
  Object& notice =
      AddPanel(canvas, "AvisoCarreta", At(Corner::Top, {0, 176}, {420, 52}), PanelStyle::Glass);
  AddIcon(notice, "Icon", "truck", At(Corner::Left, {18, 0}, Vec2(32)), Theme::kAmber);
  AddLabel(notice, "DicaCarreta", "Dê ré até a carreta para engatar", Inset(62, 0, 12, 0));
  notice.SetActive(false);
  return notice;
}

}  // namespace

PosCarreta& AddHitching(const JobScreen& screen, FretesCarreta& board, const Data& loaded) {
  ZorvVehicleController& truck = *board.Caminhão;
  auto& hitch = board.object().Add<PosCarreta>();
  hitch.Caminhao = truck.object();
  hitch.Caminhão = truck;
  hitch.CaminhaoFisica = board.CaminhaoFisica;
  hitch.MainControl = board.MainControl;
  hitch.MassVeh = board.MassVehFimFrete * loaded["MassVeh"].Within(1, 5);
  // The cast drops the fraction: 7001 times 1.5 is 10501.5 and gives 10501.
  hitch.MassZorv = static_cast<int>(board.MassVehZorvFimFrete * loaded["MassZorv"].Within(1, 5));
  hitch.EngineVeh = board.EngineVehFimFrete * loaded["EngineVeh"].Within(0.1f, 5);
  hitch.SpeedEngVeh = board.SpeedEngVehFimFrete * loaded["SpeedEngVeh"].Within(0.1f, 5);

  hitch.CameraAlta = AddOverheadCamera(truck.object());
  hitch.CamerasVeiculo = board.object().AddChild("CamerasVeiculo");
  hitch.CamerasVeiculo->Add<VehicleViews>().vehicle = truck;
  // Board and hitch share this one notice, so either can switch it.
  hitch.AvisoCarretaDesativa = board.AvisoCarreta = AddHitchNotice(screen.prompts);
  board.SomAvisoCarga = AddJobSound(board.object(), "SomAvisoCarga", CargoNoticeSound());

  Button& button = AddPromptButton(screen.prompts, "CorrigePos", "Engatar carreta", "link-variant");
  button.object().SetActive(false);
  hitch.BotaoDesativa = button.object();
  // Carreta is read at the press, not now, since no trailer is chosen while the scene is being
  // built.
  button.onClick.Add([hitch = Ref(hitch)] { hitch->Carreta->SetActive(true); });
  button.onClick.Add(Calls(hitch, &PosCarreta::CorrigePos));
  button.onClick.Add(
      Calls(AddJobSound(board.object(), "SomEngate", CouplingSound()), &AudioSource::Play));
  return hitch;
}

}  // namespace boleia
