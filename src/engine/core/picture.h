// Pixels in memory. Row 0 is the bottom, like screen positions and texture coordinates.
#pragma once

#include <vector>

#include "engine/core/color.h"

namespace boleia {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Picture() = default;
  Picture(int width, int height, Color fill = kWhite)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace boleia
