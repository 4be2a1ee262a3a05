// The scene controller's on-screen controls: finds them, shows those that fit the moment, and turns
// them into its inputs. Any of them may be missing.
#pragma once

#include "vehicle/controls/touch_wheel.h"

namespace boleia {

class Joystick;
class ZorvButton;
class ZorvSceneController;

class TouchControls {
 public:
  TouchWheel wheel;

  // Below the controller's object, in "Canvas/Default".
  void Find(const Object& owner);
  // Writes the controller's five inputs.
  void Read(ZorvSceneController& owner);
  void EnableOrDisableButtons(const ZorvSceneController& owner);

 private:
  void ReadMoveJoystick(ZorvSceneController& owner, float delta);
  void ReadSteeringAndPedals(ZorvSceneController& owner, float delta);

  Ref<Joystick> joystickMove, joystickRotate, joystickCamera;
  Ref<ZorvButton> buttonLeft, buttonRight, buttonUp, buttonDown, buttonScrollUp, buttonScrollDown;
  // What the steering and the throttle are moving towards.
  float ZorvbuttonHorizontal = 0;
  float ZorvbuttonVertical = 0;
};

}  // namespace boleia
