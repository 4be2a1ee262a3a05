#include "engine/render/spin_blur.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace boleia {
namespace {

// Of the period, moved between frames. Past a half the eye can't tell which way it turns.
constexpr float kSharpUpTo = 0.15f, kSmoothFrom = 0.4f;
// Of the whole range a second, so that a hitch in the frames shows nothing.
constexpr float kChangeRate = 2;

}  // namespace

SpinBlur::SpinBlur(Looks looks, float period, std::function<Looks()> later)
    : looks_(std::move(looks)), period_(period), later_(std::move(later)) {}

void SpinBlur::Spin(float degreesPerSecond) {
  const Clock& time = engine().time;
  // What turns once a step moves once a step, however often it is drawn.
  const float frame = std::max(time.realDelta * time.scale, Clock::kStep);
  const float wanted = Blur(std::abs(degreesPerSecond) * frame, period_);
  blur_ = MoveTowards(blur_, wanted, kChangeRate * time.delta);
  if (blur_ > 0 && later_) {
    const Looks more = std::exchange(later_, {})();
    looks_.insert(looks_.end(), more.begin(), more.end());
  }
  const auto shown =
      static_cast<size_t>(std::lround(blur_ * static_cast<float>(looks_.size() - 1)));
  if (shown == shown_) return;
  shown_ = shown;
  object().Require<MeshRenderer>().SetMesh(looks_[shown]);
}

float SpinBlur::Blur(float degreesPerFrame, float period) {
  return InverseLerp(kSharpUpTo, kSmoothFrom, degreesPerFrame / period);
}

}  // namespace boleia
