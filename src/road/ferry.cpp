/*
 * Moves one travelling ferry between two docks, each of which has a resting twin of it. `SailFrom`
 * checks the ramp, empties the dock and puts the travelling ferry exactly where the twin lay.
 * `OnPhysicsStep` carries it over and calls the other dock's `RespawnBalsa`, which hides it and
 * shows the twin there.
 */
#include "road/ferry.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace boleia {

void Balsa::RespawnBalsa() {
  BalsaRespawn->SetPose({PosicaoRespawnBalsa, Euler(0, PosicaoRespawnRotacao, 0)});
  BalsaRespawn->SetActive(false);
  BalsaAtiva->SetActive(true);
  ColisorBloqueio->SetActive(false);
  ColisorAntiQueda->SetActive(true);
  BalsaC->SetEnabled(true);
  TriggerCidade->SetEnabled(true);
  // Raised last, so listeners find the dock already complete.
  docked();
}

void Balsa::Vacate() {
  BalsaAtiva->SetActive(false);
  ColisorBloqueio->SetActive(true);
  ColisorAntiQueda->SetActive(false);
  for (const Ref<OffCanvas>& zone : {BalsaC, TriggerCidade}) {
    zone->SetEnabled(false);
    // Disabling the zone is not relied on to close its canvas, which would otherwise invite the
    // player aboard a ferry that has left.
    zone->Canvas1->SetActive(false);
  }
}

void FerryCrossing::SailFrom(int dock) {
  Balsa& here = *docks.at(dock);
  const Pose moored = here.BalsaAtiva->WorldPose();
  // The box lies at the deck's rear edge: a deck 20 long puts its centre 10 behind the middle and
  // 2 up.
  const auto& onRamp = engine().physics.OverlapBox(moored * Pose{{0, 2, -deck.y / 2}},
                                                   {deck.x, 3, 4}, {.layers = kAllLayers});
  // Colliders without a body, such as fixed scenery, do not hold the ferry back.
  if (std::ranges::any_of(onRamp, [](const Collider* c) { return c->AttachedBody() != nullptr; })) {
    // Runs on the dock because the travelling ferry's object is inactive while moored.
    here.StartRoutine(ShowFor(notAboard, 3));
    return;
  }
  from_ = dock;
  sailed_ = 0;
  here.Vacate();
  object().SetPose(moored);
  object().SetActive(true);
  horn->Play();
}

void FerryCrossing::OnPhysicsStep() {
  Balsa& goal = *docks[1 - from_];
  sailed_ += Clock::kStep;
  // Eases out of one dock and into the other: a quarter of the time covers about 16% of the way,
  // half the time covers half.
  object().SetPosition(Lerp(docks[from_]->PosicaoRespawnBalsa, goal.PosicaoRespawnBalsa,
                            SmoothStep(0, seconds, sailed_)));
  if (sailed_ >= seconds) goal.RespawnBalsa();
}

}  // namespace boleia
