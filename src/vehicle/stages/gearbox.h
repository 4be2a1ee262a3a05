// Changes gear: when the driver asks, or by itself from the speed and the pedals.
#pragma once

#include "vehicle/stages/drive.h"

namespace boleia {

class Gearbox : public VehicleStage {
 public:
  Gearbox(ZorvVehicleController& vehicle, Drive& drive) : VehicleStage(vehicle), drive_(drive) {}

  Routine ChangeGears(int gear);
  // Every frame.
  void AutomaticGears();

 private:
  Routine TimeAutoGears(int gear, float changeGearTime, float waitingTime);
  void FollowRolling();
  void FollowPedals();
  float TravelRpm() const;
  void ShiftBySpeed();
  void PlayUpShiftSound() const;

  Drive& drive_;
};

}  // namespace boleia
