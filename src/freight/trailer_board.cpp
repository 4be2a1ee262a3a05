/*
 * Runs a trailer job from the accept button to the pay button. Aceita shows the parked trailer and
 * opens one destination with the route's pair of pay buttons; Termina closes that destination,
 * adds the money to the progress and puts the truck back to its unloaded settings. Adapt_Truck
 * sets the truck at a loading spot and shows the loading notice for a time, while OffersOnArrival
 * decides when a company's offers appear.
 */
#include "freight/trailer_board.h"

#include "ads/ad_manager.h"
#include "cab/hitch.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/listeners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "gps/requests.h"
#include "road/prompt_zone.h"
#include "state/data_game.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

void Show(const std::vector<Ref<Object>>& objects, bool shown) {
  for (const Ref<Object>& object : objects) object->SetActive(shown);
}

// Of its pay buttons, only `offered` is left showing.
void Open(const FretesCarreta::Destination& destination, const FretesCarreta::PayPair* offered) {
  // Routes can share a destination, so the pairs of the others are switched off here as well. A
  // null `offered` closes everything: the test stops before reading through it.
  for (const FretesCarreta::PayPair& pair : destination.switchedPairs) {
    for (const Ref<Button>& button : pair) button->object().SetActive(offered && pair == *offered);
  }
  destination.request->SetEnabled(offered);
  destination.marker->SetActive(offered);
  destination.zone->SetEnabled(offered);
}

}  // namespace

void FretesCarreta::OnFirstFrame() {
  JobBoard::OnFirstFrame();
  for (size_t i = 0; i < routes.size(); ++i) {
    // The listeners keep the route's index, not the route, so `routes` must keep its order from
    // here on.
    routes[i].accept->onClick.Add(Calls(*this, &FretesCarreta::Aceita, i));
    for (const Pay pay : {kNormal, kDoubled}) {
      routes[i].pay[pay]->onClick.Add(Calls(*this, &FretesCarreta::Termina, i, pay));
    }
  }
}

void FretesCarreta::OnFrame() { QtdViagens->text = std::to_string(ViagensRealizadas); }

void FretesCarreta::Aceita(size_t index) {
  const Route& route = routes.at(index);
  SomAvisoCarga->Play();
  AvisoCarreta->SetActive(true);
  route.board->SetActive(false);
  OpenCompanies(false);
  route.parked->SetActive(true);
  Show(route.cargo, true);
  Open(destinations.at(route.destination), &route.pay);
  BeginJob();
  OpenWorkshops(false);
}

void FretesCarreta::Termina(size_t index, Pay pay) {
  const Route& route = routes.at(index);
  // Both lookups come before any change, so a bad index throws with nothing paid or closed.
  const Destination& destination = destinations.at(route.destination);
  if (pay == kDoubled) Premio();
  Open(destination, nullptr);
  destination.canvas->SetActive(false);
  // `pay` doubles as the index: 0 for the normal amount and text, 1 for the doubled ones. Both are
  // stored, so nothing is multiplied here.
  ValorFrete->text = destination.texts[pay];
  ProgressOf(engine()).Result += destination.amounts[pay];
  EndJob();
  Unload(route);
  OpenWorkshops(true);
}

void FretesCarreta::Premio() {
  ManagerAds->Rewarded();
  LogInfo("MostrouPremiado");
}

void FretesCarreta::Unload(const Route& route) {
  Show(route.cargo, false);
  Show(route.alsoUnloaded, false);
  // Every hitched trailer is hidden, whichever route was driven.
  Show(hitchedTrailers, false);
  Apply({SpeedEngVehFimFrete, EngineVehFimFrete, MassVehZorvFimFrete, MassVehFimFrete});
  MainControl->sensitivityOfMobileControls.speedMobileVolant = Sensibilidade;
  MainControl->sensitivityOfMobileControls.speedButtonDirection = SensibilidadeSetas;
}

Adapt_Truck::Spot& Adapt_Truck::SpotOf(const std::string& handler) {
  const auto spot = std::ranges::find(spots, handler, &Spot::handler);
  if (spot == spots.end()) throw SceneError("no loading spot is called '" + handler + "'");
  return *spot;
}

void Adapt_Truck::Spawn(const std::string& handler) {
  // An unknown handler throws here, before the truck has moved.
  const Spot& spot = SpotOf(handler);
  Caminhao->SetPose({spot.position, Euler(0, spot.yaw, 0)});
  Controlador->_vehicleSettings.vehicleMass = PesoVeiculo;
  SteerAsLoaded(*ControladorScena);
  StartRoutine(EsperarTempo(TempoCarregamento));
}

// Spawn does not wait for this: what follows the co_await runs about `tempo` seconds later, in a
// later frame.
Routine Adapt_Truck::EsperarTempo(float tempo) {
  Carregamento->SetActive(true);
  Controlador->_sounds.volumeOfTheEngineSound = 0;
  co_await Seconds(tempo);
  Carregamento->SetActive(false);
  Controlador->_sounds.volumeOfTheEngineSound = 1;
}

// A driver who has just delivered here is left to watch the pay come in.
void OffersOnArrival::OnEnable() { arriving_ = !board->TransferenciaRealizada->Active(); }

// The flag is tested last so that it is spent only once the truck stands. At 12 km/h the first
// test fails and `arriving_` stays true; at 0.5 km/h with no throttle the offers open, once per
// enabling. A throttle above 0.9 hides them, and one between 0 and 0.9 neither opens nor hides.
void OffersOnArrival::OnFrame() {
  constexpr float kStandingKmh = 1, kDrivingOn = 0.9f;
  const ZorvVehicleController& truck = *board->Caminhão;
  if (truck.verticalInput > kDrivingOn) offers->SetActive(false);
  if (truck.KMh < kStandingKmh && truck.verticalInput <= 0 && std::exchange(arriving_, false)) {
    offers->SetActive(true);
  }
}

}  // namespace boleia
