/*
 * Joins a vehicle's controller to the driver's screen. The buttons are bound once, in the first
 * frame; after that each frame checks the fuel, writes the readouts, notices whether the player
 * drives, and reads the keys only if so. The paid and the rewarded tow share one move to the
 * garage, and the screens that show for a while run as routines beside the frames.
 */
#include "cab/vehicle_funcoes.h"

#include "ads/ad_manager.h"
#include "cab/weather.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/listeners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "state/data_game.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kDryTank = 0.5f, kEmergencyFuel = 10, kFullTank = 100;  // litres
constexpr float kOfferSeconds = 30;
constexpr float kUnderWayKmh = 3;

std::string GearLabel(int gear) {
  if (gear == ZorvVehicleController::kReverse) return "R";
  return gear == ZorvVehicleController::kNeutral ? "N" : std::to_string(gear);
}

}  // namespace

void Vehicle_Funcoes::OnFirstFrame() {
  // The shader comes first, since the gloss set next is a property of this one.
  SkinTruck->shader = FindShader("Standard");
  SkinTruck->SetFloat("_Glossiness", 1);
  // RodaLimpa needs at least as many textures as Roda has images, or at() throws.
  for (size_t i = 0; i < Roda.size(); ++i) Roda[i]->texture = RodaLimpa.at(i);
  // Has to be found before a camera is shown, because OnCameraShown writes to it.
  Controlador = object().Require<ZorvVehicleController>();
  BindButtons();
  ShowCamera(0);
}

void Vehicle_Funcoes::BindButtons() {
  using Self = Vehicle_Funcoes;
  for (const Ref<Button>& button :
       {Saldo, Extrato, Emprestimo, Sair, VoltaExtrato, VoltaEmprestimo, VoltaSaldo}) {
    button->onClick.Add(Calls(*this, &Self::SomClique));
  }
  Limpadores->onClick.Add(Calls(*this, &Self::LigaLimpador));
  BLuzInterna->onClick.Add(Calls(*this, &Self::LigaLuzInt));
  Guincho->onClick.Add(Calls(*this, &Self::AtivaGuincho));
  DesativaGuinho->onClick.Add(Calls(*this, &Self::DesativaGuincho));
  Guinchar->onClick.Add(Calls(*this, &Self::GuincharVeiculo));
  AjusteRetrovisor->onClick.Add(Calls(*this, &Self::AbreAjusteRetrovisor));
  FechaRetrovisor->onClick.Add(Calls(*this, &Self::FechaAjusteRetrovisor));

  DiaeNoite->onClick.Add(Calls(*this, &Self::AbreTempo));
  Fecha->onClick.Add(Calls(*this, &Self::FechaTempo));
  MSol->onClick.Add(Calls(*weather, &Weather::AtivouSol));
  MChuva->onClick.Add(Calls(*weather, &Weather::AtivouChuva));
  MNoite->onClick.Add(Calls(*weather, &Weather::AtivouNoite));
  MNoiteChuva->onClick.Add(Calls(*weather, &Weather::AtivouNoiteChuva));

  // Makes a listener from one of the HUD's operations. It keeps a Ref to this component and
  // reaches the HUD through it when clicked.
  const auto switches = [self = Ref(*this)](void (HudSets::*operation)()) {
    return [self, operation] { (self->hud.*operation)(); };
  };
  CamLivre->onClick.Add(switches(&HudSets::AtivaCameraLivre));
  LogoVolta->onClick.Add(switches(&HudSets::DesativaCameraLivre));
  OcultaSetas->onClick.Add(switches(&HudSets::OcultaSetasCam));
  AtivaSetas->onClick.Add(switches(&HudSets::AtivaSetasCam));
  Oculta->onClick.Add(switches(&HudSets::OcultaCena));
  Ativa->onClick.Add(switches(&HudSets::AtivaCena));
}

void Vehicle_Funcoes::OnFrame() {
  WatchFuel();
  InteriorAgua->SetActive(Controlador->KMh > kUnderWayKmh);
  WriteReadouts();
  FollowDriver();
  if (seated_) ReadKeys();
}

void Vehicle_Funcoes::WatchFuel() {
  const bool dry = Controlador->currentFuelLiters <= kDryTank;
  // Only the change to dry starts the offer. Without Avisar a new routine would start in every
  // frame with an empty tank; once the tank is above 0.5 litres the next dry spell offers again.
  if (dry && !Avisar) StartRoutine(ExibirGasolinaEmergencia());
  Avisar = dry;
  dryTankHelp->SetActive(dry);
}

void Vehicle_Funcoes::WriteReadouts() {
  // A text that already has the value is left alone, so it is not set anew in every frame.
  const auto write = [](const Ref<Text>& text, const std::string& value) {
    if (text->text != value) text->text = value;
  };
  const auto whole = [](int64_t value) { return std::to_string(value); };
  // Counts game seconds from 00 to 29 and starts over: at 65.4 s it shows 05.
  write(txt, seconds_.Shown(static_cast<int64_t>(engine().time.now) % 30,
                            [](int64_t value) { return fmt::format("{:02}", value); }));
  const float CurrentFuel = Controlador->currentFuelLiters;
  // A full tank is 100 litres, so litres serve as per cent without conversion: 42.6 reads 43 %.
  const std::string& fuel =
      fuel_.Shown(std::lround(CurrentFuel), [&](int64_t value) { return whole(value) + " %"; });
  for (const Ref<Text>& text : TextoFuel) write(text, fuel);
  for (const Ref<Image>& bar : Barra_Combustível)
    bar->fillAmount = Clamp01(CurrentFuel / kFullTank);
  write(TextoMarchas, gear_.Shown(Controlador->currentGear,
                                  [](int64_t gear) { return GearLabel(static_cast<int>(gear)); }));
  const int64_t kmh = std::lround(Controlador->KMh);
  const std::string& speed = speed_.Shown(kmh, whole);
  write(TextoVelocidade, speed);
  // Must follow speed_, whose text it takes in. Both go by the same rounded number, so they change
  // together.
  write(TextoVelocidade2, speedLine_.Shown(kmh, [&](int64_t) { return "KM/H:  " + speed; }));
  for (const Ref<Text>& text : Velocidade_Radar) write(text, speed);
}

// Rather than the door's key, which can be refused.
void Vehicle_Funcoes::FollowDriver() {
  const bool seated = Controlador->DrivenByPlayer();
  // Acts only when the driver gets in or out, so what the buttons hide in between stays hidden.
  if (std::exchange(seated_, seated) != seated) hud.ShowFor(seated);
  if (!seated) DesativaGuincho();  // the truck would be towed away from its driver
}

void Vehicle_Funcoes::ReadKeys() {
  const KeyState& keys = engine().input.onScreen;
  if (keys.KeyReleased(Key::S)) SomFreio->Play();
  if (keys.KeyReleased(Key::LeftShift)) SomMarcha->Play();
  if (!keys.KeyPressed(Key::C) || cameras.empty()) return;
  // The controller's index is taken over first, in case it was changed elsewhere; OnCameraShown
  // writes the new one back, which keeps the two in step.
  currentCameraIndex = Controlador->indexCamera;
  // Otherwise some other camera has the screen: the free one, a workshop's.
  if (cameras.at(currentCameraIndex)->Running()) NextCamera();
}

void Vehicle_Funcoes::OnCameraShown() {
  Controlador->indexCamera = currentCameraIndex;
  Controlador->EnableCameras(currentCameraIndex);
}

void Vehicle_Funcoes::GuincharVeiculo() {
  Tow();
  ProgressOf(engine()).Result -= kTowPrice;
}

void Vehicle_Funcoes::GuincharVeiculoGRATIS() {
  Premio();
  Tow();
}

void Vehicle_Funcoes::Tow() {
  // The loading screen runs on its own for TempoCarregamento seconds; the move below does not wait
  // for it.
  StartRoutine(Carregar(TempoCarregamento));
  const Quat heading = Euler(0, kTowHeading, 0);
  Caminhão->SetPose({Garagem, heading});
  // One that is in use comes along and lines up by itself; turning it would swing the truck round.
  for (const Ref<Object>& trailer : Carreta) {
    // Trailers that are not active are only turned to the garage's heading; their places stay as
    // they were.
    if (!trailer->Active()) trailer->SetRotation(heading);
  }
  DesativaGuincho();
}

void Vehicle_Funcoes::Premio() {
  ManagerAds->Rewarded();
  LogInfo("MostrouPremiado");
}

Routine Vehicle_Funcoes::Carregar(float seconds) {
  TelaGuinchoCarregamento->SetActive(true);
  // Real time, so the screen also goes away while the game is paused.
  co_await RealSeconds(seconds);  // it covers the pause panel too
  TelaGuinchoCarregamento->SetActive(false);
}

Routine Vehicle_Funcoes::ExibirGasolinaEmergencia() {
  CombustivelEmergencial->SetActive(true);
  // Game time, unlike the tow's screen, so a pause can stretch the offer. It ends after its 30
  // seconds even if the tank has been filled meanwhile.
  co_await Seconds(kOfferSeconds);
  CombustivelEmergencial->SetActive(false);
}

// Sets the level and does not add to it. The 10 litres are above the dry mark, so the next
// WatchFuel takes the help away and is ready to warn again.
void Vehicle_Funcoes::AbasteceEmergencia() { Controlador->currentFuelLiters = kEmergencyFuel; }

void Vehicle_Funcoes::CarretaEngatada() {
  // These values replace the vehicle's own and are not kept anywhere here, so unhitching needs
  // them set again from elsewhere.
  Controlador->_vehicleSettings.vehicleMass = 40000;
  Controlador->_vehicleTorque.engineTorque = 0.12f;
  Controlador->_vehicleTorque.speedEngineTorque = 0.12f;
}

void Vehicle_Funcoes::SomClique() { SomCliqueMouse->Play(); }

void Vehicle_Funcoes::LigaLimpador() {
  // True means that the wipers rest: ObjLimpadores is disabled, VidroSecoLimpador is shown and the
  // sound stops. The four lines have to agree, since they all hang on this one flag.
  EstadoLimpador = !EstadoLimpador;
  ObjLimpadores->SetEnabled(!EstadoLimpador);
  VidroSecoLimpador->SetActive(EstadoLimpador);
  EstadoLimpador ? SomLimpadores->Stop() : SomLimpadores->Play();
}

void Vehicle_Funcoes::LigaLuzInt() {
  // The flag is what the next press turns round; a lamp switched from elsewhere would not change
  // it.
  EstadoLuz = !EstadoLuz;
  LuzInterna->SetEnabled(EstadoLuz);
}

}  // namespace boleia
