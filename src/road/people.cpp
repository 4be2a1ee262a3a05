#include "road/people.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace boleia {

void Passageiro::OnFirstFrame() {
  const auto first = static_cast<size_t>(destinoInicial);
  localAtual = first < locais.size() ? first : 0;
  if (comecarInvertido) inverter = true;
}

void Passageiro::OnFrame() {
  constexpr float kArrived = 0.1f;
  if (inverter || locais.empty()) return;
  const Vec3 here = object().Position();
  if (Distance(here, locais.at(localAtual)->Position()) < kArrived) {
    if (localAtual + 1 < locais.size()) {
      ++localAtual;
    } else if (reiniciarSequencia) {
      localAtual = 0;
    } else {
      object().SetActive(false);
      inverter = true;
    }
  }
  object().SetPosition(
      MoveTowards(here, locais[localAtual]->Position(), velocidade * engine().time.delta));
}

void AtivarPassageiro::OnTriggerEnter(Collider& other) {
  if (Tagged(other, {"Player"})) ToDentro = true;
}

void AtivarPassageiro::OnTriggerExit(Collider& other) {
  if (Tagged(other, {"Player"})) object().Destroy();
}

void AtivarPassageiro::OnFrame() { Passageiro->SetActive(ToDentro); }

void PassageiroSentado::OnTriggerEnter(Collider& other) {
  if (Tagged(other, {"Passageiro"})) ToDentro = true;
}

void PassageiroSentado::OnFrame() { Passageiro->SetActive(ToDentro); }

void DestroyPedParado::OnTriggerEnter(Collider& other) {
  if (Tagged(other, {"Passageiro"})) ToDentro = false;
}

void DestroyPedParado::OnFrame() { PassageiroParado->SetActive(!ToDentro); }

void DestroyPed::OnTriggerEnter(Collider& other) {
  if (!Tagged(other, {"Teleporte"}) || std::exchange(gone_, true)) return;
  LogInfo("Item piked up");
  object().Destroy();
}

void RotPedestre::OnTriggerEnter(Collider& other) {
  const auto tag = std::ranges::find(kTags, other.object().tag);
  if (tag == kTags.end()) return;
  ToDentro = true;
  Pessoa[tag - kTags.begin()]->Rotate(kUp * Rotacao);
}

void AtivaPeds::Show() {
  for (const Ref<Object>& group : Pessoas) group->SetActive(ToDentro);
}

void Teleporte::OnCreate() {
  emissorDeSom = object().Require<AudioSource>();
  emissorDeSom->playOnEnable = emissorDeSom->loop = false;
  object().Require<BoxCollider>().SetTrigger(true);
}

void Teleporte::OnTriggerEnter(Collider& other) {
  if (destinos.empty() || rotinaIniciada) return;
  if (const Ref<Object>& destino = engine().random.Pick(destinos)) {
    other.object().SetPose(destino->WorldPose());
    if (destruirAoColidir) StartRoutine(EsperarParaDestruir());
  }
  if (!audioTeleporte) return;
  emissorDeSom->clip = audioTeleporte;
  emissorDeSom->PlayOneShot(audioTeleporte);
}

Routine Teleporte::EsperarParaDestruir() {
  rotinaIniciada = true;
  if (auto* renderer = object().Get<MeshRenderer>()) renderer->SetEnabled(false);
  co_await Seconds(5);
  object().Destroy();
}

}  // namespace boleia
