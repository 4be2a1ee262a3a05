// A camera's flash over the screen.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

// Its object's image blazes up each time it is shown, and fades.
class Flash : public Component {
 public:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace boleia
