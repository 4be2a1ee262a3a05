/*
 * Walks figures along their points and runs the zones that show, turn, teleport or remove them. A
 * walker saves up time while it is far out of sight and then walks it off in one stride of several
 * steps. The zones mostly set a flag in their trigger callbacks, which a frame method or a helper
 * then applies to the figures.
 */
#include "road/people.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "road/figures.h"

namespace boleia {
namespace {

constexpr int64_t kStrideFrames = 8;
// Room for the camera to come closer, or a mirror to look, in a stride.
constexpr float kSightMargin = 30;  // m

}  // namespace

void Passageiro::OnFirstFrame() {
  const auto first = static_cast<size_t>(destinoInicial);
  // A negative index turns into a huge one here, so it too falls back to the first point.
  localAtual = first < locais.size() ? first : 0;
  if (comecarInvertido) inverter = true;
  figure_ = object().Get<Renderer>();
  gait_ = object().Get<Gait>();
  touches_ = object().Get<Collider>() != nullptr;
  const Vec3 at = object().Position();
  // Derived from the starting place: x 10.5 and z -3 give 13, so beat 5, and strides on frames 3,
  // 11, 19 and so on.
  beat_ = static_cast<int64_t>(std::abs(at.x) + std::abs(at.z)) % kStrideFrames;
}

void Passageiro::OnFrame() {
  if (inverter || locais.empty()) return;
  // Time is banked before the early return below, so skipped frames are not lost.
  owed_ += engine().time.delta;
  ++owedFrames_;
  // A walker without a renderer, or with a collider, is never far and so moves every frame.
  const bool far = figure_ && !touches_ && figure_->OutOfSight(kSightMargin);
  if (gait_) gait_->SetEnabled(!far);
  if (far && (engine().time.frame + beat_) % kStrideFrames != 0) return;
  Vec3 here = object().Position();
  // Eight frames that took 0.16 s are replayed as eight steps of 0.02 s. Each step checks for
  // arrival, so points are passed much as they would be frame by frame.
  const float delta = owed_ / static_cast<float>(owedFrames_);
  for (; owedFrames_ > 0 && !inverter; --owedFrames_) here = Step(here, delta);
  owed_ = 0;
  owedFrames_ = 0;
  object().SetPosition(here);
}

// Changes localAtual and inverter but leaves the move itself to the caller, which sets the
// position once after all steps.
Vec3 Passageiro::Step(Vec3 here, float seconds) {
  constexpr float kArrived = 0.1f;
  if (Distance(here, locais.at(localAtual)->Position()) < kArrived) {
    if (localAtual + 1 < locais.size()) {
      ++localAtual;
    } else if (reiniciarSequencia) {
      localAtual = 0;
    } else {
      object().SetActive(false);
      // Ends the caller's loop and keeps the walk halted even if the object is shown again.
      inverter = true;
    }
  }
  return MoveTowards(here, locais[localAtual]->Position(), velocidade * seconds);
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
  // Clearing the flag shows the figure. Nothing in this class sets it, so the figure is hidden
  // first only if the flag was set from outside.
  if (Tagged(other, {"Passageiro"})) ToDentro = false;
}

void DestroyPedParado::OnFrame() { PassageiroParado->SetActive(!ToDentro); }

void DestroyPed::OnTriggerEnter(Collider& other) {
  // The exchange lets only the first touch through; later ones do nothing.
  if (!Tagged(other, {"Teleporte"}) || std::exchange(gone_, true)) return;
  LogInfo("Item piked up");
  object().Destroy();
}

void RotPedestre::OnTriggerEnter(Collider& other) {
  const auto tag = std::ranges::find(kTags, other.object().tag);
  if (tag == kTags.end()) return;
  ToDentro = true;
  // The tag's place in kTags picks the figure: "Pedestre2" is at 2 and turns Pessoa[2]. The order
  // of both arrays must match.
  Pessoa[tag - kTags.begin()]->Rotate(kUp * Rotacao);
}

void AtivaPeds::Show() {
  // Needs ToDentro to be up to date before Entered or Left is called.
  for (const Ref<Object>& group : Pessoas) group->SetActive(ToDentro);
}

void Teleporte::OnCreate() {
  emissorDeSom = object().Require<AudioSource>();
  emissorDeSom->playOnEnable = emissorDeSom->loop = false;
  object().Require<BoxCollider>().SetTrigger(true);
}

void Teleporte::OnTriggerEnter(Collider& other) {
  // Once removal has begun, nothing more is sent on during the wait.
  if (destinos.empty() || rotinaIniciada) return;
  if (const Ref<Object>& destino = engine().random.Pick(destinos)) {
    other.object().SetPose(destino->WorldPose());
    if (destruirAoColidir) StartRoutine(EsperarParaDestruir());
  }
  // The sound does not depend on the move: it plays even if the destination picked was empty.
  if (!audioTeleporte) return;
  emissorDeSom->clip = audioTeleporte;
  emissorDeSom->PlayOneShot(audioTeleporte);
}

Routine Teleporte::EsperarParaDestruir() {
  rotinaIniciada = true;
  // Only the mesh goes at once. The sound source is on this same object, which therefore stays for
  // 5 s more.
  if (auto* renderer = object().Get<MeshRenderer>()) renderer->SetEnabled(false);
  co_await Seconds(5);
  object().Destroy();
}

}  // namespace boleia
