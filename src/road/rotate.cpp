/*
 * Adds up the turn while the renderer is out of sight and applies it in one go when it returns.
 */
#include "road/rotate.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace boleia {

void Rotate::OnFirstFrame() { look_ = object().Get<Renderer>(); }

void Rotate::OnFrame() {
  constexpr float kSightMargin = 30;  // m
  owed_ = std::fmod(owed_ + speed * engine().time.delta, 360.0f);
  if (look_ && look_->OutOfSight(kSightMargin)) return;
  object().Rotate(kForward * std::exchange(owed_, 0.0f));
}

}  // namespace boleia
