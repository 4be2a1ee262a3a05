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
  const float rpm = TravelRpm();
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

// The body's travel along its heading, as the rpm of its grounded wheels were they rolling with it.
// Their own mean is thrown by a wheel that spins on the spot, as a driven wheel does on a bank it
// cannot climb: it then reads forwards while the vehicle stands or slides back.
float Gearbox::TravelRpm() const {
  const float speed = Dot(Body().Velocity() - vehicle_.DeckVelocity(), Root().Forward());
  float sum = 0;
  for (const WheelClass& wheel : vehicle_._wheels) {
    if (wheel.isGrounded) sum += Ratio(speed * 60, 2 * kPi * wheel.wheelCollider->radius);
  }
  return Ratio(sum, vehicle_.groundedWheels);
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
