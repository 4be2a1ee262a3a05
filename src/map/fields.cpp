#include "map/fields.h"

#include "art/kit/noise.h"

namespace boleia {

// Laid like bricks, in courses that are askew to the map and each have their own length.
Field FieldAt(Vec2 point) {
  constexpr float kDepth = 105, kShortest = 110, kLongest = 210;
  constexpr Vec2 kAlong{0.94f, 0.3412f}, kAcross{-kAlong.y, kAlong.x};
  const float across = Dot(point, kAcross) / kDepth, course = std::floor(across);
  const float length = Lerp(kShortest, kLongest, CellNoise(static_cast<int>(course), 0, 1));
  const float shift = course * 0.37f;
  const float along = Dot(point, kAlong) / length + shift, place = std::floor(along);
  const Vec2 inside = 0.5f - glm::abs(Vec2(along - place, across - course) - 0.5f);
  return {
      .centre = kAlong * ((place + 0.5f - shift) * length) + kAcross * ((course + 0.5f) * kDepth),
      .rows = kAlong,
      .lot = CellNoise(static_cast<int>(place), static_cast<int>(course), 2),
      .edge = std::min(inside.x * length, inside.y * kDepth)};
}

}  // namespace boleia
