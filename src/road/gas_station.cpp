/*
 * Pours fuel into the vehicle in the zone and takes the price from the player's Result, one pour a
 * frame. The trigger sets and clears atual, Abastecer starts and stops the flow, and the display
 * works out the visit's cost by watching the tank rise.
 */
#include "road/gas_station.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/currency.h"
#include "engine/ui/graphic.h"
#include "state/data_game.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

void GasStation::OnTriggerEnter(Collider& other) {
  if (auto* vehicle = other.object().GetInParent<ZorvVehicleController>()) {
    atual = vehicle;
    CanvasCombustivel->SetActive(true);
  }
}

void GasStation::OnTriggerExit(Collider& other) {
  if (!other.object().GetInParent<ZorvVehicleController>()) return;
  atual = nullptr;
  CanvasCombustivel->SetActive(false);
}

void GasStation::OnFrame() {
  if (!Abastecendo || !atual) return;
  // A tank just short of full still takes a whole pour, so it can end up to 0.2 L over.
  if (atual->currentFuelLiters <= atual->_fuel.capacityInLiters) {
    atual->currentFuelLiters += kLitres;
    ProgressOf(engine()).Result -= kPrice;
  }
  atual->SaveFuel();
}

void PumpDisplay::OnEnable() {
  poured_ = 0;
  // No level is above infinity, so the fuel found on opening is not counted as a pour.
  lastLitres_ = kInfinity;
}

void PumpDisplay::OnAfterFrame() {
  if (!pump->atual) return;
  const float now = pump->atual->currentFuelLiters;
  const int capacity = pump->atual->_fuel.capacityInLiters;
  if (pump->Abastecendo && now > lastLitres_) poured_ += GasStation::kLitres;
  lastLitres_ = now;
  level->fillAmount = Clamp01(Ratio(now, capacity));
  // Hides the last pour's excess over the capacity.
  litres->text = fmt::format("{:.0f} / {} L", std::min<float>(now, capacity), capacity);
  // 10 L poured is 50 pours, which shows as 250.
  cost->text = FormatCurrency(poured_ / GasStation::kLitres * GasStation::kPrice);
}

}  // namespace boleia
