// Marks a screen that the player reads before playing, such as the menu or the choice of where to
// start. While one is up, the shaders that the scene may need but its first frame doesn't draw are
// compiled one a frame, after that frame; what is left when the last one goes, all at once. That
// first frame leaves out what is only polish: shadows and other unlit transparent surfaces, and
// the smoothing of edges, which follow first.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class StillScreen : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace boleia
