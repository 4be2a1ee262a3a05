/*
 * Slows the vehicle in two ways: through brake torque on the wheel colliders and through forces on
 * the body. Brakes turns pedal and handbrake into torque and sets isBraking, which ApplyAbsForce
 * reads to decide whether the body is slowed, and which also stops the drive. With ABS on, the
 * foot brake's torque is taken off the wheels above a crawl, so the body force has to replace it.
 * The engine brake works apart from both, from speed and gear.
 */
#include "vehicle/stages/brakes.h"

namespace boleia {
namespace {

constexpr float kCrawlKmh = 1.2f;  // below it, only the wheels brake

// In full pedals.
constexpr float kHandBrake = 2;
constexpr float kLockedHandBrake = 2000;
constexpr float kHoldStill = 5;
constexpr float kSettlingPerSecond = 100;

constexpr float kHoldBelowRpm = 15;
constexpr float kPlayerReleasePedal = 0.5f;
constexpr float kMostTorque = 9e8f;  // N m

constexpr float kAbsLowestKmh = 70;
constexpr float kAbsHighestKmh = 150;

}  // namespace

void BrakeSystem::StabilizeMotorBrakeForce() {
  float& force = currentEngineBrakeLerpValue;
  if (!vehicle_.theEngineIsRunning) {
    force = 0;
    return;
  }
  const VehicleBrakesClass& brakes = vehicle_._brakes;
  const int gear = vehicle_.currentGear;
  const bool tooFast =
      vehicle_.KMh > vehicle_._vehicleTorque.HighestKmh(gear) * brakes.speedFactorEngineBrake;
  // With a wheel in the air nothing is pushed, but the built-up force is kept for the landing.
  if (tooFast && !vehicle_._wheels.MainGrounded()) return;
  if (!tooFast || vehicle_.KMh <= kCrawlKmh) {
    // The force fades without being applied, so a new overspeed soon afterwards starts from what
    // is left of it.
    force = Lerp(force, 0, kStep);
    return;
  }
  const float geared = gear >= 1 ? 1 : -1;
  // The force must oppose the travel: in reverse both signs are negative, which pushes the body
  // forwards. A vehicle rolling against its gear gets none.
  const float direction = geared * vehicle_.mediumRPM > 0 ? geared : 0;
  force = Lerp(force, direction * brakes.forceEngineBrake * Mass() * 5, kStep);
  Body().AddForce(-Root().Forward() * force);
}

void BrakeSystem::Brakes() {
  float sumFootBrake = FootBrakeInput() * FullTorque();
  const float sumHandBrake = HandBrakeInput() * FullTorque();

  vehicle_.brakingAuto = sumFootBrake + sumHandBrake < 100 && ShouldHoldStill();
  if (vehicle_.brakingAuto) sumFootBrake = kHoldStill * FullTorque();
  vehicle_.isBraking = sumFootBrake > 1;
  // Only the torque is cleared; isBraking stays true, or ApplyAbsForce would do nothing. The
  // handbrake still reaches the wheels.
  if (vehicle_._brakes.ABS && vehicle_.isBraking && !vehicle_.brakingAuto &&
      vehicle_.KMh > kCrawlKmh) {
    sumFootBrake = 0;
  }
  for (WheelClass& wheel : vehicle_._wheels) {
    ApplyBrakeInWheels(*wheel.wheelCollider, wheel.wheelHandBrake, sumHandBrake, sumFootBrake);
  }
}

// With automatic gears the pedal that opposes the travel is the brake.
float BrakeSystem::FootBrakeInput() const {
  if (!vehicle_.Driven() || (vehicle_.DrivenByPlayer() && PedalsReleased())) return 0;
  const int gear = vehicle_.currentGear;
  const bool automatic = vehicle_.automaticGears || vehicle_.DrivenByAI();
  // In neutral the direction of rolling decides; with automatic gears, standing still there counts
  // as backwards, so the forward pedal brakes.
  const bool forwards =
      gear > 0 || (gear == ZorvVehicleController::kNeutral && vehicle_.mediumRPM > 0);
  return forwards || !automatic ? PedalBack() : PedalForward();
}

float BrakeSystem::HandBrakeInput() const {
  if (!vehicle_.handBrakeTrue || !(vehicle_.Driven() || vehicle_.automaticGears)) return 0;
  return vehicle_._brakes.handBrakeLock ? kLockedHandBrake : kHandBrake;
}

bool BrakeSystem::ShouldHoldStill() const {
  // The hold sets isBraking, which cuts the drive, so a player must press the pedal to 0.5 before
  // a held vehicle pulls away.
  const float release = vehicle_.DrivenByAI() ? kPedalDeadZone : kPlayerReleasePedal;
  return vehicle_.Driven() && vehicle_._brakes.brakingWithLowRpm && !vehicle_.handBrakeTrue &&
         vehicle_._wheels.MainGrounded() && std::abs(vehicle_.verticalInput) < release &&
         std::abs(vehicle_.mediumRPM) < kHoldBelowRpm;
}

void BrakeSystem::ApplyBrakeInWheels(WheelCollider& wheelCollider, bool handBrake,
                                     float sumHandBrake, float sumFootBrake) const {
  const VehicleBrakesClass& brakes = vehicle_._brakes;
  float& torque = wheelCollider.brakeTorque;
  const float hand = handBrake ? sumHandBrake : 0;
  const float easing = kStep * brakes.speedBrakeSlowly;
  if (vehicle_.Driven()) {
    const float wanted = sumFootBrake + hand;
    // Only the foot brake eases in. Once it is released, the torque drops to the wanted value
    // within one step.
    torque = brakes.brakeSlowly && sumFootBrake != 0 ? Lerp(torque, wanted, easing) : wanted;
  } else if (hand > torque) {  // a parked vehicle never lets a brake go
    torque = brakes.brakeSlowly ? Lerp(torque, hand, easing) : hand;
  }
  // A driven vehicle's torque is normally set afresh in each step, so this stays small. A parked
  // one keeps its torque, and the additions pile up until kMostTorque stops them.
  if (torque < kMostTorque) torque += SettlingTorque(wheelCollider);
}

// What brings a wheel to rest that spins on in the air or on the spot, or that has been parked.
float BrakeSystem::SettlingTorque(const WheelCollider& wheel) const {
  const float rpm = wheel.Rpm();
  const bool standing = vehicle_.KMh < kStandingKmh;
  // On the ground only an empty, standing vehicle settles; in the air a wheel does so once the
  // pedals are released and its motor torque has gone.
  const bool settles =
      wheel.IsGrounded()
          ? standing && !vehicle_.Driven() && vehicle_._brakes.brakeOnExitingTheVehicle
          : std::abs(rpm) > 0.5f && PedalsReleased() && wheel.motorTorque < 5;
  const bool spins = standing && PedalsReleased() && rpm > WheelSpinRpm(wheel);
  return FullTorque() * kStep * ((settles ? kSettlingPerSecond : 0) + (spins ? rpm : 0));
}

void BrakeSystem::ApplyAbsForce() {
  const VehicleBrakesClass& brakes = vehicle_._brakes;
  if (!brakes.ABS || !vehicle_.isBraking) {
    // Above 2.5 km/h the share restarts from 0, so that brakeSlowly eases in each new braking;
    // near rest it climbs back towards 1.
    absLerpFactor = vehicle_.KMh > 2.5f ? 0 : Lerp(absLerpFactor, 1, 3 * kStep);
    return;
  }
  if (!vehicle_._wheels.MainGrounded()) return;
  absLerpFactor = brakes.brakeSlowly ? Lerp(absLerpFactor, 1, kStep * brakes.speedBrakeSlowly) : 1;
  // Below 70 km/h the force stays that of 70: by default a full pedal gives 70 * 0.125 = 8.75
  // m/s², and at most 18.75 from 150 km/h.
  const float kmh = Clamp(vehicle_.KMh, kAbsLowestKmh, kAbsHighestKmh);
  Body().AddForce(-Root().Forward() *
                  (kmh * Mass() * brakes.ABSForce * AbsPedal() * absLerpFactor));
}

// Positive against forward travel.
float BrakeSystem::AbsPedal() const {
  const float rpm = vehicle_.mediumRPM;
  // With manual gears the back pedal brakes both ways, so the sign of the rpm turns the force
  // against the travel.
  if (!vehicle_.automaticGears) return rpm == 0 ? 0 : Sign(rpm) * PedalBack();
  if (vehicle_.currentGear >= 1) return rpm > 0 ? PedalBack() : 0;
  return rpm < 0 ? -PedalForward() : 0;
}

}  // namespace boleia
