// The air around a scene: fog, ambient light and sky. Every scene starts with these defaults.
#pragma once

#include "engine/core/color.h"

namespace boleia {

// Its horizon is the fog's colour. The sun or moon stands where the main light shines from.
struct Sky {
  Color zenith = Color::Hex(0x3F86D8);
  Color cloudLight = Color::Hex(0xFFFBF2);
  Color cloudShade = Color::Hex(0xB4C2DA);
  float cloudCover = 0.48f;  // 0..1
  float sun = 1;             // how strongly each shows, 0..1
  float moon = 0;
  float stars = 0;

  static Sky Day() { return {}; }
  static Sky Overcast();
  static Sky Night();
  bool operator==(const Sky&) const = default;
};

// Exponential: exp(-density * metres) of a surface shows through.
struct Fog {
  bool enabled = true;
  Color color = Color::Hex(0xC8DDEC);
  float density = 0.0009f;
};

struct Environment {
  Fog fog;
  Color ambient{183 / 255.0f, 151 / 255.0f, 141 / 255.0f};
  // What surfaces that face up and down get of the ambient light.
  Color ambientFromSky{0.79f, 1.0f, 1.19f};
  Color ambientFromGround{0.88f, 0.99f, 1.0f};
  float reflectionIntensity = 1;
  float wetness = 0;  // 0..1: rain darkens the ground and makes roads shine
  Sky sky;
};

}  // namespace boleia
