/*
 * Runs three independent effects from the clock: a spin, a fading flash and a sign that changes
 * its texture.
 */
#include "road/props.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace boleia {

void Rotate::OnFirstFrame() { look_ = object().Get<Renderer>(); }

void Rotate::OnFrame() {
  constexpr float kSightMargin = 30;  // m
  // Whole turns look the same, so only the part under 360 degrees is kept.
  owed_ = std::fmod(owed_ + speed * engine().time.delta, 360.0f);
  if (look_ && look_->OutOfSight(kSightMargin)) return;
  object().Rotate(kForward * std::exchange(owed_, 0.0f));
}

void Flash::OnEnable() { object().Require<Image>().color.a = 0.8f; }

void Flash::OnFrame() {
  float& opacity = object().Require<Image>().color.a;
  opacity = MoveTowards(opacity, 0, 3 * engine().time.realDelta);
}

void TrocaItinerario::OnFirstFrame() { rend = object().Require<Renderer>(); }

void TrocaItinerario::OnFrame() {
  if (textures.empty()) return;
  // Worked out from the time, with no counter: at 5 s and 2.33 s a texture, turn is 2, which with
  // two textures is the first again. The clamp keeps a negative number out of the unsigned cast.
  const auto turn = static_cast<size_t>(std::max(Ratio(engine().time.now, changeInterval), 0.0f));
  Material& material = rend->OwnMaterial();
  material.texture = textures[turn % textures.size()];
  material.SetTexture("_EmissionMap", material.texture);
}

}  // namespace boleia
