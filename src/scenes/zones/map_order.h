// What is drawn over what on the minimap. Heights play no part in it.
#pragma once

#include "engine/render/material.h"

namespace boleia {

enum class MapOrder { Ground, Road, Route, Landmark, Name, Icon, Truck };

// The next `order` up is left free, for a badge's symbol.
inline Material MapMaterial(MapOrder order, Color color = kWhite) {
  return {.shader = Shader::UnlitTransparent, .color = color, .order = 2 * static_cast<int>(order)};
}

}  // namespace boleia
