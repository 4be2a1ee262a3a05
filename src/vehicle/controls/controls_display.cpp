/*
 * Polls the scene controller once a frame and mirrors its state on the screen. SwitchedOn answers
 * for one command, either from the controller itself or from the driven vehicle, and OnAfterFrame
 * uses it to colour the lamps. As nothing is remembered between frames, a lamp follows its state
 * however that was changed.
 */
#include "vehicle/controls/controls_display.h"

#include "engine/ui/graphic.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

bool SwitchedOn(const ZorvSceneController& controller, Command command) {
  using enum Command;
  // Pause belongs to the scene, so its lamp can be lit on foot too. The rest read the vehicle,
  // which exists once Driving() is true.
  if (command == pause) return controller.pause;
  if (!controller.Driving()) return false;
  const ZorvVehicleController& vehicle = *controller.vehicleCode;
  // clang-format off
  switch (command) {
    case manualOrAutoGears:  return !vehicle.automaticGears;
    case flashesRightAlert:  return vehicle.rightBlinkersOn;
    case flashesLeftAlert:   return vehicle.leftBlinkersOn;
    case mainLightsInput:    return vehicle.lowLightOn || vehicle.highLightOn;
    case extraLightsInput:   return vehicle.extraLightsOn;
    case headlightsInput:    return vehicle.headlightsOn;
    case warningLightsInput: return vehicle.alertOn;
    case startTheVehicle:    return vehicle.theEngineIsRunning;
    case handBrakeInput:     return vehicle.handBrakeTrue;
    default:                 return false;
  }
  // clang-format on
}

}  // namespace

void ControlsDisplay::OnAfterFrame() {
  const bool driving = controller->Driving();
  const int now = (driving ? kDriving : 0) | (controller->OnFoot() ? kOnFoot : 0) |
                  (controller->UsesTouch() ? kTouch : kKeyboard) |
                  (controller->pause ? kPaused : 0);
  // Driving by keyboard gives 1 | 4 = 5, which shows items with a `when` of 1, 4 or 5. Driving
  // while paused, 17, stays hidden, and 0 is shown in every situation.
  for (const Shown& item : shown) item.object->SetActive((item.when & now) == item.when);
  for (const Lamp& lamp : lamps) {
    lamp.face->color = SwitchedOn(*controller, lamp.command) ? lamp.on : lamp.off;
  }
  // The engine also starts by the throttle and stops for want of fuel.
  if (driving && controller->vehicleCode->youCanCall) {
    controller->ShowEngineSwitch(controller->vehicleCode->theEngineIsRunning);
  }
}

}  // namespace boleia
