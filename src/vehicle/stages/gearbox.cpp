#include "vehicle/stages/gearbox.h"

#include "engine/audio/audio_source.h"
#include "vehicle/controls/scene_controller.h"

namespace boleia {
namespace {

constexpr int kReverse = ZorvVehicleController::kReverse;
constexpr int kNeutral = ZorvVehicleController::kNeutral;

// What a shift leaves of the torque.
constexpr float kTorqueAfterShift = 0.8f;
constexpr float kTorqueIntoFirst = 1.2f;

constexpr float kRestAfterUpShift = 1.5f;  // s

// How far a pedal must go to choose the direction.
constexpr float kKeyboardPedal = 0.8f;
constexpr float kTouchPedal = 0.2f;
constexpr float kIdlePedal = 0.1f;

}  // namespace

Routine Gearbox::ChangeGears(int gear) {
  vehicle_.changinGears = true;
  drive_.ScaleTorque(gear == 1 ? kTorqueIntoFirst : kTorqueAfterShift);
  co_await Seconds(vehicle_._vehicleTorque.gearShiftTime);
  vehicle_.changinGears = false;
  vehicle_.currentGear = gear;
}

Routine Gearbox::TimeAutoGears(int gear, float changeGearTime, float waitingTime) {
  vehicle_.changinGearsAuto = true;
  drive_.ScaleTorque(kTorqueAfterShift);
  co_await Seconds(changeGearTime);
  vehicle_.currentGear = gear;
  co_await Seconds(waitingTime);
  vehicle_.changinGearsAuto = false;
}

void Gearbox::AutomaticGears() {
  FollowRolling();
  FollowPedals();
  if (vehicle_.currentGear >= 1) ShiftBySpeed();
}

void Gearbox::FollowRolling() {
  int& gear = vehicle_.currentGear;
  const float rpm = vehicle_.mediumRPM;
  if (gear == kNeutral && std::abs(rpm) < 5) gear = rpm < 0 ? kReverse : 1;

  if (std::abs(vehicle_.verticalInput) >= kIdlePedal) return;
  if (rpm < -0.3f) {
    gear = kReverse;
  } else if (rpm >= 0) {
    gear = std::max(gear, 1);
  }
}

void Gearbox::FollowPedals() {
  int& gear = vehicle_.currentGear;
  const float rpm = vehicle_.mediumRPM;
  const bool touch = vehicle_._sceneController && vehicle_._sceneController->UsesTouch();
  const bool keyboard = vehicle_.DrivenByPlayer() && !touch;
  const float threshold = vehicle_.DrivenByAI() ? kPedalDeadZone
                          : keyboard            ? kKeyboardPedal
                                                : kTouchPedal;
  const bool stopped = vehicle_.KMh < 1;

  if (PedalBack() > threshold) {
    if ((stopped && (!keyboard || rpm < 1)) || rpm < -2) gear = kReverse;
  } else if (PedalForward() > threshold) {
    if (stopped || (rpm > 2 && gear < 1)) gear = 1;
  }
}

void Gearbox::ShiftBySpeed() {
  const TorqueAdjustmentClass& torque = vehicle_._vehicleTorque;
  const int gear = vehicle_.currentGear;
  if (vehicle_.KMh > torque.UpShiftKmh(gear)) {
    if (gear >= torque.numberOfGears) return;
    if (!vehicle_.changinGearsAuto) {
      vehicle_.StartRoutine(TimeAutoGears(gear + 1, torque.gearShiftTime, kRestAfterUpShift));
      PlayUpShiftSound();
    }
    // Under throttle the shift is asked for in every frame until it is made. That cuts the torque,
    // as a clutch would, and the rest after the shift.
    if (vehicle_.verticalInput > kIdlePedal) {
      vehicle_.StartRoutine(TimeAutoGears(gear + 1, torque.gearShiftTime, 0));
    }
  } else if (gear > 1 && vehicle_.KMh < torque.DownShiftKmh(gear) && !vehicle_.changinGearsAuto) {
    vehicle_.StartRoutine(TimeAutoGears(gear - 1, torque.gearShiftTime / 2, 0));
  }
}

void Gearbox::PlayUpShiftSound() const {
  AudioSource* turbo = vehicle_._sounds.PenteTurbina.Get();
  if (vehicle_._sounds.PodePenteTurbina && turbo && !turbo->IsPlaying()) turbo->Play();
}

}  // namespace boleia
