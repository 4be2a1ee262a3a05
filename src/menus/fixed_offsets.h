// Keeps pieces of interface where the scene puts them.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class UiRect;

// Puts four pieces of interface at fixed offsets from their anchors.
class CorrigPosition : public Component {
 public:
  std::array<Ref<UiRect>, 4> Botao;
  std::array<Vec2, 4> PosBotao;

  void CorrigePosição();
};

}  // namespace boleia
