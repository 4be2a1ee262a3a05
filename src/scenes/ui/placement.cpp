/*
 * Turns corners, insets and margins into an Anchoring, with offsets that lead to the rectangle's
 * centre.
 */
#include "scenes/ui/placement.h"

namespace boleia {

Vec2 FractionOf(Corner corner) {
  // Counts by rows from the bottom left: TopRight is 8, and 8 % 3 = 2 with 8 / 3 = 2 gives {1, 1}.
  const int index = static_cast<int>(corner);
  return Vec2(index % 3, index / 3) * 0.5f;
}

Anchoring At(Corner corner, Vec2 inset, Vec2 size) {
  const Vec2 anchor = FractionOf(corner);
  const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
  // For TopRight, an inset of {12, 20} and a size of 40 by 40, the offset is {-12 - 20, -20 - 20}
  // = {-32, -40}.
  return {anchor, anchor, Vec2(0.5f), inset * inwards + (0.5f - anchor) * size, size};
}

Anchoring Inset(float left, float top, float right, float bottom) {
  return {.offset = Vec2(left - right, bottom - top) * 0.5f,
          .size = -Vec2(left + right, bottom + top)};
}

Anchoring Along(Corner edge, float thickness, float margin) {
  const int along = edge == Corner::Top || edge == Corner::Bottom ? 0 : 1;
  Anchoring strip = At(edge, Vec2(margin), Vec2(thickness));
  strip.anchorMin[along] = 0;
  strip.anchorMax[along] = 1;
  strip.offset[along] = 0;
  strip.size[along] = -2 * margin;
  return strip;
}

}  // namespace boleia
