// The switches in the cab, as the player and a computer driver work them.
#include "vehicle/vehicle_controller.h"

namespace boleia {

// Wraps back to the first height after the last: with three heights the index runs 0, 1, 2, 0.
// With an empty list it stays at 0.
void ZorvVehicleController::NextSuspensionHeight() {
  int& index = _suspension.indexCustomSuspensionHeight;
  if (++index >= std::ssize(_suspension.vehicleCustomHeights)) index = 0;
}

void ZorvVehicleController::CycleMainLights() {
  if (lowLightOn && highLightOn) return;
  // Read before either flag changes, since both new values depend on the old ones. From off this
  // gives low, from low it gives high, and from high neither flag is left on.
  const bool wasOff = !lowLightOn && !highLightOn;
  highLightOn = lowLightOn;
  lowLightOn = wasOff;
  brakeLightsIntensity = lowLightOn || highLightOn ? 0.5f : 0;
}

void ZorvVehicleController::ToggleBlinker(Side side) {
  if (alertOn) return;
  // A side that is already on goes off, and the other side is cleared either way, so asking for
  // left while right blinks swaps them in one call.
  rightBlinkersOn = side == Side::Right && !rightBlinkersOn;
  leftBlinkersOn = side == Side::Left && !leftBlinkersOn;
  disableBlinkers1 = rightBlinkersOn || leftBlinkersOn;
}

void ZorvVehicleController::ToggleHazardLights() {
  // The hazard flag flips first and both sides copy it, so a single blinker that was on is
  // overwritten too.
  rightBlinkersOn = leftBlinkersOn = alertOn = !alertOn;
  // A blinker that was waiting for its turn must not put the hazard lights out.
  disableBlinkers1 = disableBlinkers2 = false;
}

void ZorvVehicleController::AIHornInput() {
  // Sets the horn instead of toggling it, so repeated calls leave it on.
  if (_AISettings.InCharge()) hornIsOn = true;
}

void ZorvVehicleController::AISuspensionHeight() {
  if (_AISettings.InCharge()) NextSuspensionHeight();
}

void ZorvVehicleController::AIMainLights() {
  if (_AISettings.InCharge()) CycleMainLights();
}

void ZorvVehicleController::AIHeadLights() {
  if (_AISettings.InCharge()) headlightsOn = !headlightsOn;
}

void ZorvVehicleController::AIFlashesRightAlert() {
  if (_AISettings.InCharge()) ToggleBlinker(Side::Right);
}

void ZorvVehicleController::AIFlashesLeftAlert() {
  if (_AISettings.InCharge()) ToggleBlinker(Side::Left);
}

void ZorvVehicleController::AIWarningLight() {
  if (_AISettings.InCharge()) ToggleHazardLights();
}

void ZorvVehicleController::AIExtraLights() {
  if (_AISettings.InCharge()) extraLightsOn = !extraLightsOn;
}

}  // namespace boleia
