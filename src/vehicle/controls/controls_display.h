// Keeps the screen in step with the scene controller: what belongs to each situation is shown, and
// the button of a command that is switched on is lit.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "vehicle/controls/commands.h"

namespace boleia {

class Image;
class ZorvSceneController;

class ControlsDisplay : public Component {
 public:
  enum Situation { kDriving = 1, kOnFoot = 2, kKeyboard = 4, kTouch = 8, kPaused = 16 };

  struct Shown {
    Ref<Object> object;
    int when = 0;  // situations that must all hold
  };
  struct Lamp {
    Command command{};
    Ref<Image> face;
    Color off, on;
  };

  Ref<ZorvSceneController> controller;
  std::vector<Shown> shown;
  std::vector<Lamp> lamps;

  void OnAfterFrame() override;
};

}  // namespace boleia
