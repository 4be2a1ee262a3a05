// The link between a vehicle and the computer driver that may take it.
#pragma once

namespace boleia {

struct VehicleAISettings {
  bool _enableTheUseOfAI = false;

  // State.
  bool AIIsActive = true;  // an AI wants to drive
  bool _AIisInControl = false;
  float _AIVerticalInput = 0;
  float _AIHorizontalInput = 0;
  float vehicleMaxSteerAngle = 0;  // degrees

  bool InCharge() const { return _enableTheUseOfAI && _AIisInControl; }
};

}  // namespace boleia
