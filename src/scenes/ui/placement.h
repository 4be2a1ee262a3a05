// Short ways to say where something goes in its parent, or in its cell of a row, column or grid.
#pragma once

#include "engine/ui/rect.h"

namespace boleia {

// clang-format off
enum class Corner {
  BottomLeft, Bottom, BottomRight,
  Left,       Centre, Right,
  TopLeft,    Top,    TopRight,
};
// clang-format on

// {0, 0} for the bottom left, {1, 1} for the top right.
Vec2 FractionOf(Corner corner);

// `inset` is measured inwards from the edges that the corner touches, and otherwise right and up.
// Like all of these it turns and scales about its centre.
Anchoring At(Corner corner, Vec2 inset, Vec2 size);
inline Anchoring Centred(Vec2 size, Vec2 offset = {}) { return At(Corner::Centre, offset, size); }
// All of the parent but for margins.
Anchoring Inset(float left, float top, float right, float bottom);
inline Anchoring Stretched(float margin = 0) { return Inset(margin, margin, margin, margin); }
// A strip along the Top, Bottom, Left or Right, `margin` from the three edges that it touches.
Anchoring Along(Corner edge, float thickness, float margin = 0);
// A line of a column, and a cell of a row.
inline Anchoring Tall(float height) { return {{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {}, {0, height}}; }
inline Anchoring Wide(float width) { return {{0.5f, 0}, {0.5f, 1}, Vec2(0.5f), {}, {width, 0}}; }

}  // namespace boleia
