/*
 * Sky presets that name just the fields they change: the sun is set to 0 because it defaults to 1,
 * while Overcast's moon and stars stay at 0.
 */
#include "engine/render/environment.h"

namespace boleia {

Sky Sky::Overcast() {
  return {.zenith = Color::Hex(0x66717E),
          .cloudLight = Color::Hex(0x9AA2AB),
          .cloudShade = Color::Hex(0x59616D),
          .cloudCover = 1,
          .sun = 0};
}

Sky Sky::Night() {
  return {.zenith = Color::Hex(0x050A1C),
          .cloudLight = Color::Hex(0x2C3652),
          .cloudShade = Color::Hex(0x111829),
          .cloudCover = 0.3f,
          .sun = 0,
          .moon = 1,
          .stars = 1};
}

}  // namespace boleia
