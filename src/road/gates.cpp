/*
 * Moves barriers and a sliding door according to who is in their zones, and switches the traffic.
 * Trigger callbacks only record who is there; the frame methods do the moving, so a change of mind
 * halfway simply turns the motion round.
 */
#include "road/gates.h"

#include "engine/engine.h"
#include "traffic/traffic_manager.h"

namespace boleia {
namespace {

// Leaves alone what is already there, so that a gate at rest costs nothing.
void TurnTo(Object& object, Quat rotation) {
  if (glm::length(object.Rotation() - rotation) > 1e-4f) object.SetRotation(rotation);
}

TrafficManager& TrafficOf(Engine& engine) { return *Ref(engine.scene.Find<TrafficManager>()); }

}  // namespace

void Cancelas::OnFrame() {
  TurnTo(*CancelaMap, AngleAxis(ToDentro ? ValorRotacionaAbre : ValorRotacionaVolta, kForward));
}

void AbreTrafego::OnFrame() {
  TurnTo(*Cancela, AngleAxis(ToDentro ? GrausGirar : GrausGirarRecomeço, kUp));
}

void PortaAuto::OnFirstFrame() {
  numObjDentro = 0;
  // The shut position is read from the scene, so the door must start shut.
  posicInicP1 = porta1->LocalPosition();
}

void PortaAuto::OnTriggerEnter(Collider& other) {
  if (Tagged(other, {"Player"})) ++numObjDentro;
}

void PortaAuto::OnTriggerExit(Collider& other) {
  // Counts colliders, not visits: the door stays open until the last one tagged Player is out, and
  // the count never goes below zero.
  if (Tagged(other, {"Player"})) numObjDentro = std::max(numObjDentro - 1, 0);
}

void PortaAuto::OnFrame() {
  const Vec3 now = porta1->LocalPosition();
  const Vec3 target = numObjDentro > 0 ? posAberto1->LocalPosition() : posicInicP1;
  if (Distance(now, target) < 1e-3f) return;
  // Covers a share of what remains: at velocidade 2 and a 0.02 s frame, 4%.
  porta1->SetLocalPosition(Lerp(now, target, velocidade * engine().time.delta));
}

void DesativaTrafego::DesativaTraffic() {
  TrafficManager& traffic = TrafficOf(engine());
  const bool on = !traffic.Enabled();
  // With the default of 150 this clears 300 m round the player.
  if (!on) traffic.ClearArea(player->Position(), 2 * distanceToRemove);
  traffic.SetEnabled(on);
  On->SetActive(on);
  Off->SetActive(!on);
}

void DesativaTrafego::AtivaTraffic() { TrafficOf(engine()).SetEnabled(true); }

}  // namespace boleia
