/*
 * Works out how far a road widens near its toll plazas, and whether a place along it is on a
 * bridge.
 */
#include "map/roads.h"

namespace boleia {

float Road::SpreadAt(float along) const {
  constexpr float kSpread = 3.5f, kFullWithin = 18;
  float spread = 0;
  for (float toll : tolls) {
    // Nothing at 70 m from the plaza, the full 3.5 m from 18 m inwards. Plazas with overlapping
    // reaches add up.
    spread += kSpread * SmoothStep(kTollReach, kFullWithin, std::abs(along - toll));
  }
  return spread;
}

bool Road::BridgeAt(float along) const {
  return std::ranges::any_of(bridges, [&](const Span& span) { return span.Contains(along); });
}

}  // namespace boleia
