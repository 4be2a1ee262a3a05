// The ground as a square grid centred on the origin, already shaped to the roads and plots.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/parallel.h"

namespace boleia {

inline constexpr float kWaterLevel = 0;  // of the sea and the river alike

enum class Cover : uint8_t {
  Pasture,
  DryGrass,
  Forest,
  Cane,
  Soy,
  Coffee,
  Ploughed,
  Earth,
  Town,
  Sand,
  Water
};

// Metres to the centimetre, in half the room of a float, within ±327 m.
class Centimetres {
 public:
  Centimetres() = default;
  Centimetres(float metres)  // NOLINT(google-explicit-constructor)
      : value_(static_cast<int16_t>(std::lround(Clamp(metres * 100, -kMost, kMost)))) {}
  operator float() const { return value_ / 100.0f; }  // NOLINT(google-explicit-constructor)

 private:
  static constexpr float kMost = 32767;
  int16_t value_ = 0;
};

// Values at the corners of square cells, row by row from the south-west.
template <class T>
struct Grid {
  // What Sample blends in: floats, for values kept smaller.
  using Blend = std::conditional_t<std::is_class_v<T> && std::is_convertible_v<T, float>, float, T>;

  static constexpr float kHalfExtent = 2048;

  int side = 0;
  std::vector<T> values;

  Grid() = default;
  Grid(float step, T fill)
      : side(static_cast<int>(2 * kHalfExtent / step) + 1), values(side * side, fill) {}

  float Step() const { return 2 * kHalfExtent / (side - 1); }
  T& At(int x, int z) { return values[z * side + x]; }
  const T& At(int x, int z) const { return values[z * side + x]; }
  Vec2 Position(int x, int z) const { return Vec2(x, z) * Step() - kHalfExtent; }
  // In cells from the corner, kept just inside the grid.
  Vec2 Locate(Vec2 point) const {
    return glm::clamp((point + kHalfExtent) / Step(), 0.0f, side - 1.001f);
  }
  const T& Nearest(Vec2 point) const {
    const Size corner(Locate(point) + 0.5f);
    return At(corner.x, corner.y);
  }
  Blend Sample(Vec2 point) const {
    const Vec2 at = Locate(point);
    const Size cell(at);
    const Vec2 t = at - Vec2(cell);
    const T* row = &At(cell.x, cell.y);
    const Blend a = row[0], b = row[1], c = row[side], d = row[side + 1];
    return glm::mix(glm::mix(a, b, t.x), glm::mix(c, d, t.x), t.y);
  }

  // Sets every value to `value(position, x, z)`, on several threads.
  void Fill(const auto& value) {
    ParallelFor(side, [&](int z) {
      for (int x = 0; x < side; ++x) At(x, z) = value(Position(x, z), x, z);
    });
  }
  // Calls `visit(x, z)` over a square that holds the circle.
  void ForEachNear(Vec2 centre, float radius, const auto& visit) const {
    const Size low(Locate(centre - radius)), high(Locate(centre + radius) + 1.0f);
    for (int z = low.y; z <= high.y; ++z) {
      for (int x = low.x; x <= high.x; ++x) visit(x, z);
    }
  }
};

struct Land {
  static constexpr float kStep = 4;
  // The land lies this far under every road and yard, so that it never shows through.
  static constexpr float kRoadBed = 0.2f;
  // Clearances are known up to this distance.
  static constexpr float kFar = 48;
  // Walls keep vehicles within this distance of the origin along x and z.
  static constexpr float kLimit = 1800;

  Grid<float> height;
  Grid<Centimetres> roadDistance;  // from asphalt, pavement, dirt road or railway; negative on them
  Grid<Centimetres> plotDistance;  // from the plots of sites
  Grid<float> waterDistance;       // on a coarser grid, at any distance; negative in the water
  Grid<Cover> cover;
};

}  // namespace boleia
