/*
 * Switches scenery by who is inside a zone or what touches it. The flag zones apply `ToDentro`
 * again in every frame, so whatever else sets the same object is overruled while they run. The
 * remaining components act on single events: an entering collider, or for `AtivarObjeto` also a
 * finished press.
 */
#include "road/ambient_zones.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "road/ambient.h"

namespace boleia {

void DesativaChuva::OnFrame() {
  Particula_Chuva->SetActive(!ToDentro);
  // `at` throws if fewer than two panes are assigned.
  for (size_t pane : {0, 1}) Vidros.at(pane)->SetEnabled(!ToDentro);
}

void DesactiveIcon::OnFrame() { Icone->SetActive(!ToDentro); }

void House_Sounds::OnFrame() { ArCondicionado->SetEnabled(ToDentro); }

void LuzesMapa::OnFrame() {
  constexpr float kLit = 2, kDark = 0.1f;
  // Each frame closes a share of the gap equal to its length: at 0.02 s, the intensity goes from 0
  // to 0.04, then to 0.079. It nears its target without a fixed end, hence the cut-off at `kDark`.
  Luz->intensity = Lerp(Luz->intensity, Ativa() ? kLit : 0, engine().time.delta);
  Luz->object().SetActive(Luz->intensity > kDark);
}

void AtivarObjeto::OnTriggerEnter(Collider&) { otherObject->SetActive(true); }

void AtivarObjeto::OnFrame() {
  for (const Touch& touch : engine().input.Touches()) {
    if (touch.phase == Touch::Phase::Began && IsUnder(touch.position)) pressedBy_ = touch.id;
    // Passes over fingers that are still down and those whose press began elsewhere; with no press
    // remembered, the comparison also fails.
    if (!touch.Lifted() || touch.id != pressedBy_) continue;
    pressedBy_.reset();
    // A touch that lifts in another phase is forgotten without showing the object. Where the
    // finger ended does not matter.
    if (touch.phase == Touch::Phase::Ended) otherObject->SetActive(true);
  }
}

bool AtivarObjeto::IsUnder(Vec2 pixel) const {
  const Camera* camera = engine().graphics.MainCamera();
  if (!camera) return false;
  // Casts from the near to the far plane through the pixel, triggers included, so that a trigger
  // zone can be pressed too.
  const auto hit = engine().physics.Linecast(camera->ScreenToWorld({pixel, camera->nearClip}),
                                             camera->ScreenToWorld({pixel, camera->farClip}),
                                             {.triggers = true});
  // The collider hit must belong to this very object; one on a child does not count.
  return hit && &hit->collider->object() == &object();
}

void Imagem::OnFirstFrame() { Canvas->SetActive(false); }

void Imagem::OnTriggerEnter(Collider&) { StartRoutine(HideTwice()); }

Routine Imagem::HideTwice() {
  Canvas->SetActive(false);
  co_await Seconds(TempoDaImagem);
  Canvas->SetActive(false);
}

void MudaMaterialColisao::OnTriggerEnter(Collider& other) {
  if (Tagged(other, {"Buildings"})) VidroQuebrado->SetActive(true);
}

void ResetPrefab::OnFirstFrame() { originalPos = object().Position(); }

void ResetPrefab::OnTriggerEnter(Collider& other) {
  // Restores the position only; the rotation stays as it is.
  if (Tagged(other, {"End"})) object().SetPosition(originalPos);
}

}  // namespace boleia
