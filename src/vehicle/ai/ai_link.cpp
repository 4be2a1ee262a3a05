/*
 * Settles each frame whether the computer drives the vehicle, and if so copies its clamped inputs
 * to the controls.
 */
#include "vehicle/ai/ai_link.h"

#include "vehicle/controls/scene_controller.h"

namespace boleia {

void AILink::VehicleAIUpdate() {
  DecideWhoDrives();
  VehicleAISettings& ai = vehicle_._AISettings;
  if (!ai._AIisInControl) return;
  // Handed over for the computer driver, which scales its steering by this angle.
  ai.vehicleMaxSteerAngle = vehicle_._steeringWheel.maxAngle;
  vehicle_.verticalInput = ai._AIVerticalInput = Clamp(ai._AIVerticalInput, -1, 1);
  vehicle_.horizontalInput = ai._AIHorizontalInput = Clamp(ai._AIHorizontalInput, -1, 1);
}

void AILink::DecideWhoDrives() {
  VehicleAISettings& ai = vehicle_._AISettings;
  const ZorvSceneController* scene = vehicle_._sceneController.Get();
  const bool current = scene && scene->vehicleCode == &vehicle_;
  // The player comes first: this clears even the driver's own request, which has to be made again
  // to count.
  if (!scene || (current && vehicle_.DrivenByPlayer())) {
    ai.AIIsActive = ai._AIisInControl = false;
  } else if (ai.AIIsActive) {
    ai._AIisInControl = true;
    vehicle_.EnterInVehicle(false);
  } else if (!current) {
    // Nobody asks to drive and the scene's attention is elsewhere, so a computer driver gets out.
    ai._AIisInControl = false;
    if (vehicle_.DrivenByAI()) vehicle_.ExitTheVehicle();
  }
}

}  // namespace boleia
