/*
 * Charges for speeding at a radar and counts collisions with traffic. The radar takes a speed into
 * `Vel`, on entry or through `Radair`, and `Multa` judges that stored value, so it must be called
 * after a reading.
 */
#include "road/fines.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "road/zone.h"
#include "state/data_game.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

void Radar2::OnFirstFrame() { Bus = engine().scene.Find<ZorvVehicleController>(); }

void Radar2::OnTriggerEnter(Collider& other) {
  if (!Tagged(other, {Tag})) return;
  const auto* vehicle = other.object().GetInParent<ZorvVehicleController>();
  // A collider with no vehicle above it is judged by the speed of the `Bus` found at the start.
  Vel = vehicle ? vehicle->KMh : Bus->KMh;
  Multa();
}

void Radar2::Radair() { Vel = Bus->KMh; }

void Radar2::Multa() {
  // Driving at exactly the limit is not fined.
  if (Vel <= Limite) return;
  LogInfo("Multado");
  StartRoutine(Rad());
  // Deducted without looking at the balance, which can therefore go below zero.
  ProgressOf(engine()).Result -= kFine;
  CountOne(engine().prefs, "Multas");
}

Routine Radar2::Rad() { return ShowFor(Multaa, 8); }

void DescontaColisão::OnTriggerEnter(Collider& other) {
  if (!Wait && Tagged(other, {"TrafficCar"})) CountOne(engine().prefs, "Colisoes");
}

}  // namespace boleia
