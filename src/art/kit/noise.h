// Repeatable value noise. Everything here lies within 0..1, with features about one unit apart.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace boleia {

// Unrelated from one cell to the next.
float CellNoise(int x, int y, uint32_t seed = 0);
// Smooth. With a period it repeats every so many units, for textures that tile.
float Noise(Vec2 point, uint32_t seed = 0, int period = 0);
float Noise(Vec3 point, uint32_t seed = 0);
// Each octave is twice as fine and half as strong as the one before.
float FractalNoise(Vec2 point, int octaves, uint32_t seed = 0, int period = 0);

}  // namespace boleia
