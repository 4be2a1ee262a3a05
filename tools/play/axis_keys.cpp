#include "play/axis_keys.h"

#include "engine/input/input.h"
#include "play/player.h"

namespace boleia {

void AxisKeys::Aim(float wanted) {
  constexpr float kMostOwed = 0.1f;
  const float value = player_.engine.input.Axis(axis_);
  owed_ = wanted == 0 ? 0 : Clamp(owed_ + wanted - value, -kMostOwed, kMostOwed);
  const float aim = wanted + owed_ / 2;
  // Letting go eases the axis back to the centre; the opposite key starts it from there.
  const bool further = aim * value < 0 || std::abs(aim) > std::abs(value) || std::abs(wanted) >= 1;
  Hold(further && std::abs(aim) > 0.02f ? static_cast<int>(Sign(aim)) : 0);
}

void AxisKeys::Hold(int direction) {
  if (direction == held_) return;
  if (held_ != 0) player_.SetKey(held_ > 0 ? positive_ : negative_, false);
  if (direction != 0) player_.SetKey(direction > 0 ? positive_ : negative_, true);
  held_ = direction;
}

}  // namespace boleia
