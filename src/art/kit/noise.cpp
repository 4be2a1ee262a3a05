/*
 * Value noise built up in layers: CellNoise hashes integer cells, the flat Noise blends the four
 * cells round a point, the 3D one blends two flat layers, and FractalNoise adds octaves of the
 * flat one. Nothing is stored, so equal arguments give equal results.
 */
#include "art/kit/noise.h"

#include "engine/core/random.h"

namespace boleia {

float CellNoise(int x, int y, uint32_t seed) {
  // The casts to 32 bits keep a negative y from spreading its sign over the bits of x.
  const uint64_t cell = uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y);
  return Random(cell ^ seed * 0xd1342543de82ef95).Value();
}

float Noise(Vec2 point, uint32_t seed, int period) {
  const Vec2 cell = glm::floor(point);
  const Vec2 within = point - cell;
  const Vec2 t = within * within * (3.0f - 2.0f * within);
  // The second modulo keeps negative cells in range: with a period of 4, cell -1 becomes 3, and
  // cell 4 becomes 0.
  const auto wrapped = [&](int i) { return period > 0 ? (i % period + period) % period : i; };
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  const auto row = [&](int at) {
    return Lerp(CellNoise(wrapped(x), at, seed), CellNoise(wrapped(x + 1), at, seed), t.x);
  };
  return Lerp(row(wrapped(y)), row(wrapped(y + 1)), t.y);
}

float Noise(Vec3 point, uint32_t seed) {
  const float level = std::floor(point.y);
  // One level up gives this layer plus one, so neighbouring levels share a layer and join without
  // a step.
  const uint32_t layer = seed * 7919 + static_cast<uint32_t>(static_cast<int>(level));
  return Lerp(Noise(Flat(point), layer), Noise(Flat(point), layer + 1),
              SmoothStep(0, 1, point.y - level));
}

float FractalNoise(Vec2 point, int octaves, uint32_t seed, int period) {
  float sum = 0, total = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    const auto scale = static_cast<float>(1 << octave);
    // The period grows with the scale: a tile of 4 units spans 8 cells in octave 1.
    sum += Noise(point * scale, seed + octave * 101, period << octave) / scale;
    total += 1 / scale;
  }
  return Ratio(sum, total);
}

}  // namespace boleia
