// Flat shapes as the distance of a point from their edge, negative inside. They give smooth
// outlines at any size, and are joined by taking the least.
#pragma once

#include <initializer_list>

#include "engine/core/picture.h"

namespace boleia::distance {

inline float Disc(Vec2 point, float radius) { return Length(point) - radius; }

inline float RoundBox(Vec2 point, Vec2 half, float radius) {
  const Vec2 out = glm::abs(point) - half + radius;
  return Length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - radius;
}

// From a line through these corners, which has no inside.
inline float Line(Vec2 point, std::initializer_list<Vec2> corners) {
  float least = kInfinity;
  for (const Vec2* to = corners.begin() + 1; to != corners.end(); ++to) {
    const Vec2 along = to[0] - to[-1], offset = point - to[-1];
    least =
        std::min(least, Length(offset - along * Clamp01(Dot(offset, along) / Dot(along, along))));
  }
  return least;
}

// Both shapes, with a fillet about that wide where they meet.
inline float Blend(float a, float b, float fillet) {
  const float overlap = std::max(fillet - std::abs(a - b), 0.0f) / fillet;
  return std::min(a, b) - overlap * overlap * fillet / 4;
}

// How much of a pixel that wide a shape covers.
inline float Coverage(float distance, float pixel) { return Clamp01(0.5f - distance / pixel); }

// Asks `shade(point, pixel)` for the colour of each pixel of a square from -1 to 1.
template <class Shade>
Picture Paint(int side, Shade&& shade) {
  Picture picture(side, side);
  const float pixel = 2.0f / side;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      picture.At(x, y) = shade((Vec2(x, y) + 0.5f) * pixel - 1.0f, pixel);
  }
  return picture;
}

}  // namespace boleia::distance
