/*
 * Holds the steps shared by the freight boards. BeginJob starts the loading wait and puts on the
 * mud flaps; EndJob reopens the companies, counts the delivery, starts the transfer notice and
 * takes the flaps off. The two waits are routines that switch objects, pause at co_await and then
 * switch them back.
 */
#include "freight/job_board.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "road/prompt_zone.h"
#include "state/data_game.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr const char* kDeliveriesKey = "Entregas";

void Switch(const std::vector<Ref<Object>>& objects, bool on) {
  for (const Ref<Object>& object : objects) object->SetActive(on);
}

void Switch(const std::vector<Ref<OffCanvas>>& zones, bool on) {
  for (const Ref<OffCanvas>& zone : zones) zone->SetEnabled(on);
}

}  // namespace

void JobBoard::OnFirstFrame() { ViagensRealizadas = engine().prefs.GetInt(kDeliveriesKey); }

Routine JobBoard::EsperarTempo(float tempo) {
  // The menu stays hidden after this wait; TransferenciaTempo brings it back on delivery.
  Switch(gpsMenu, false);
  AguardarCarregamento->SetActive(true);
  MuteEngine(true);
  if (SomCaminhão) SomCaminhão->Play();
  co_await Seconds(tempo);
  AguardarCarregamento->SetActive(false);
  MuteEngine(false);
  if (SomCaminhão) SomCaminhão->Stop();
}

Routine JobBoard::TransferenciaTempo(float tempo) {
  Switch(gpsMenu, true);
  TransferenciaRealizada->SetActive(true);
  Notificacao->Play();
  co_await Seconds(tempo);
  TransferenciaRealizada->SetActive(false);
  // The popup that Terminou shows can thus stay up as long as the notice.
  Switch(payPopups, false);
}

void JobBoard::BeginJob() {
  StartRoutine(EsperarTempo(TempoCarregamento));
  WearMudFlaps(true);
}

void JobBoard::EndJob() {
  OpenCompanies(true);
  // The count goes through the preferences, so it outlives this board and is shared by boards
  // using the same key.
  ViagensRealizadas = CountOne(engine().prefs, kDeliveriesKey);
  StartRoutine(TransferenciaTempo(TempoTransferencia));
  WearMudFlaps(false);
}

void JobBoard::OpenCompanies(bool open) {
  Switch(companyZones, open);
  Switch(companyMarkers, open);
}

void JobBoard::OpenWorkshops(bool open) {
  Switch(workshopZones, open);
  Switch(workshopIcons, open);
}

// Unmuting sets full volume and does not restore an earlier one.
void JobBoard::MuteEngine(bool muted) { Caminhão->_sounds.volumeOfTheEngineSound = muted ? 0 : 1; }

// The truck has two masses, one in the controller's settings and one on its rigid body, and a load
// must set both.
void JobBoard::Apply(const TruckLoad& load) {
  Caminhão->_vehicleTorque.speedEngineTorque = load.speedEngineTorque;
  Caminhão->_vehicleTorque.engineTorque = load.engineTorque;
  Caminhão->_vehicleSettings.vehicleMass = load.vehicleMass;
  CaminhaoFisica->mass = load.bodyMass;
}

void JobBoard::WearMudFlaps(bool worn) {
  LameiroPQN->SetEnabled(worn);
  LameiroGDE->SetEnabled(worn);
}

}  // namespace boleia
