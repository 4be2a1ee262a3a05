/*
 * Runs a toll lane. Entry and exit triggers tell the shared MepPedagio whether the lane is taken,
 * and its frame method turns the boom to match. One entry zone also charges the toll, and a
 * separate zone fines whoever it notices.
 */
#include "road/toll.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "state/data_game.h"

namespace boleia {
namespace {

bool PassesFree(const Collider& other) {
  return Tagged(other, {"Trozoba", "TrafficCar", "Slaporra"});
}

}  // namespace

// Keeps the two flags opposite, so after the first call exactly one is set.
void MepPedagio::SetLaneTaken(bool taken) {
  temVeiculoEsperando = taken;
  veiculoAcabouDeSair = !taken;
}

void MepPedagio::OnFirstFrame() { objBloqueio->SetActive(false); }

void MepPedagio::OnFrame() {
  if (temVeiculoEsperando || veiculoAcabouDeSair) {
    // Comes to the same as temVeiculoEsperando: a taken lane raises the boom. While neither flag
    // is set, the earlier choice stands.
    ehPraLiberar = !veiculoAcabouDeSair;
    objBloqueio->SetActive(ehPraLiberar);
  }
  rotacaoAlvo = AngleAxis(ehPraLiberar ? grausGirar : 0, kForward);
  const Quat now = objetoPraRotacionar->LocalRotation();
  // The easing below covers only a share of the rest each frame, so this ends it.
  if (glm::length(now - rotacaoAlvo) < 1e-4f) return;
  objetoPraRotacionar->SetLocalRotation(
      Slerp(now, rotacaoAlvo, tempoAnimacao * engine().time.delta));
}

void MepPedagioEntrada::OnTriggerEnter(Collider& other) {
  if (!Tagged(other, {"dirt", "Player", "TrafficCar"})) return;
  scriptPedagio->SetLaneTaken(true);
  StartRoutine(ShowFor(CanvasPedPago, TempoCanvas));
  ProgressOf(engine()).Result -= kToll;
}

void MepPedagioSaida::OnTriggerExit(Collider& other) {
  if (Tagged(other, {"Trozoba", "Player", "TrafficCar"})) scriptPedagio->SetLaneTaken(false);
}

void PedagioTrafficEnter::OnTriggerEnter(Collider& other) {
  // Enter and exit use the same test, so whatever takes the lane here can also free it.
  if (PassesFree(other)) scriptPedagio->SetLaneTaken(true);
}

void PedagioTrafficExit::OnTriggerExit(Collider& other) {
  if (PassesFree(other)) scriptPedagio->SetLaneTaken(false);
}

void Pedagio_Multa::OnFrame() { CanvasExemplo->SetActive(ToDentro); }

void Pedagio_Multa::Entered() {
  ProgressOf(engine()).Result -= DinheiroDescontar;
  StartRoutine(ShowFor(Canvas1, TempoCanvas));
  Sirene->Play();
}

}  // namespace boleia
