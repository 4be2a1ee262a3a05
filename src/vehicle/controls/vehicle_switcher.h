// Two buttons that put the driver in the next or the previous vehicle without the walk.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class Button;
class ZorvSceneController;

class UI_ChangeVehiclesDrelm : public Component {
 public:
  // They skip vehicles that are switched off, and stop at the ends of the list.
  void NextVehicle() { EnableVehicle(1); }
  void PreviousVehicle() { EnableVehicle(-1); }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Button* Bind(std::string_view path, int direction);
  void EnableVehicle(int direction);
  void EnableUI(bool enable);
  Routine YieldToCheckUI();

  Ref<ZorvSceneController> controls;  // empty if there is no sound one
  Ref<Button> nextVehicle, previousVehicle;
  bool canCheckUI = false;  // cleared over a change, so that the buttons don't blink
};

}  // namespace boleia
