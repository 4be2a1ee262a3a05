/*
 * Turns steering input into wheel angles in three steps: a demand, a position that follows it at a
 * limited rate, and an angle in degrees that is limited by speed and bent towards a slide.
 * VehicleSteeringWheel runs this chain, then sets the wheels, the cab model and the blinkers from
 * the result. SetUp has to come first, because it draws the pull of a damaged vehicle and records
 * the model's resting angle, from which TurnModel measures.
 */
#include "vehicle/stages/steering.h"

#include "engine/core/log.h"
#include "engine/engine.h"

namespace boleia {
namespace {

constexpr float kLeastDistortion = 0.025f;
constexpr float kMostDistortion = 0.1f;
constexpr float kPullsBelowLife = 0.7f;
constexpr float kMostMisalignment = 0.015f;  // m

// Steering positions.
constexpr float kTurned = 0.6f;
constexpr float kCentred = 0.1f;
constexpr float kDriftsBackWithin = 0.15f;
// The wheels come back to the middle faster than they are turned out of it, as caster brings them.
constexpr float kCentring = 3;

}  // namespace

void Steering::SetUp() {
  Random& random = vehicle_.engine().random;
  // Draws again until the pull is strong enough to notice: 0.02 is rejected, -0.06 is kept.
  do {
    volantDistortion = random.Range(-kMostDistortion, kMostDistortion);
  } while (std::abs(volantDistortion) <= kLeastDistortion);

  CheckAlignment();
  if (const Object* model = vehicle_._steeringWheel.steeringWheelObject.Get()) {
    volantStartRotation = model->LocalEuler()[ModelAxis()];
  }
}

void Steering::CheckAlignment() {
  VehicleWheelsClass& wheels = vehicle_._wheels;
  const auto reach = [centre = Body().WorldCenterOfMass()](const WheelClass& wheel) {
    return Distance(centre, wheel.wheelCollider->object().Position());
  };
  const float right = reach(wheels.rightFrontWheel) + reach(wheels.rightRearWheel);
  const float left = reach(wheels.leftFrontWheel) + reach(wheels.leftRearWheel);
  if (std::abs(right - left) <= kMostMisalignment) return;

  LogWarning(
      "The vehicle '{}' has its wheels misaligned relative to the center of mass of the vehicle. "
      "This can cause problems in the stability of the vehicle. It is recommended to align the "
      "wheels of the vehicle to its center of mass, or, leave the variable 'SteeringWheel> "
      "SteeringAssist' to 0. Leaving the center of mass perfectly aligned to the vehicle is also "
      "important for a realistic simulation.",
      Root().name);
  // This changes the vehicle's own setting, so a second SetUp would halve it again.
  vehicle_._steeringWheel.steeringAssist /= 2;
}

void Steering::VehicleSteeringWheel() {
  const VolantSettingsClass& settings = vehicle_._steeringWheel;
  const bool player = vehicle_.DrivenByPlayer();
  const float step = settings.steeringWheelSpeed * kStep;

  vehicle_.volantDir_horizontalInput = player ? PlayerDemand() : vehicle_.horizontalInput;
  const Vec3 velocity = Root().InverseTransformDirection(Body().Velocity());
  const float lock = Lock(velocity);
  // Never wound on past the lock that the speed allows, so that the wheels start back at once.
  const float reach = lock / settings.maxAngle, demand = vehicle_.volantDir_horizontalInput;
  // True when the demand is on the same side as the position but nearer the middle. A released
  // wheel, with a demand of 0, counts too.
  const bool centring =
      demand * angleSteeringClamp >= 0 && std::abs(demand) < std::abs(angleSteeringClamp);
  // With full reach the return is three times as fast. At a third of the reach or less it is no
  // faster than turning out.
  const float rate = centring ? std::max(kCentring * reach, 1.0f) * step : step;
  // The clamp also pulls in a position that was allowed a step ago, when rising speed has since
  // shortened the reach.
  angleSteeringClamp = Clamp(MoveTowards(angleSteeringClamp, demand, rate), -reach, reach);
  const float wanted = SteerAngleOptimized(angleSteeringClamp, velocity, lock);
  float& angle = vehicle_.finalAngleDegress;
  angle = player && settings.useLerp ? Lerp(angle, wanted, 5 * kStep) : wanted;

  for (WheelClass& wheel : vehicle_._wheels) {
    if (!wheel.wheelTurn) continue;
    wheel.wheelCollider->steerAngle = (wheel.reverseTurn ? -angle : angle) * wheel.angleFactor;
  }
  if (settings.steeringWheelObject) TurnModel(step);
  if (vehicle_.disableBlinkers1) CancelBlinkerAfterTurn();
}

float Steering::PlayerDemand() const {
  const VolantSettingsClass& settings = vehicle_._steeringWheel;
  const float input = vehicle_.horizontalInput;
  if (settings.keepRotated) {
    // The input moves the held position instead of being the position. It builds on the demand
    // that VehicleSteeringWheel stored in the last step, so that field must survive between steps.
    const float held = Clamp(
        vehicle_.volantDir_horizontalInput + input * kStep * settings.steeringWheelSpeed, -1, 1);
    return std::abs(held) < kDriftsBackWithin ? Lerp(held, 0, 0.5f * kStep) : held;
  }
  const float life = vehicle_.LifeShare();
  const bool pulls = vehicle_._damage.affectVolant && life < kPullsBelowLife;
  // The pull grows as life falls: a distortion of 0.05 adds 0.1 at half life and 0.5 at a tenth.
  // The sum may pass 1, and the caller's clamp to the reach contains it.
  return pulls ? input + Ratio(volantDistortion, life) : input;
}

float Steering::Lock(Vec3 velocity) const {
  const VolantSettingsClass& settings = vehicle_._steeringWheel;
  const float underWay = InverseLerp(0.1f, 3, velocity.z);
  // A vehicle that stands or reverses has the full lock.
  if (settings.steeringLimit <= 0.1f || underWay <= 0) return settings.maxAngle;
  // At 3 m/s with a steeringLimit of 2 the sine is 0.5, which allows 30 degrees. More speed allows
  // less.
  const float sine = Clamp01(3 / (velocity.z * underWay * settings.steeringLimit));
  // A slide wider than that lock raises it, so the wheels can still be pointed along the direction
  // of travel.
  return std::min(std::max(Degrees(std::asin(sine)), Angle(velocity, kForward)), settings.maxAngle);
}

float Steering::SteerAngleOptimized(float clampHorizontalInput, Vec3 velocity, float limit) const {
  const VolantSettingsClass& settings = vehicle_._steeringWheel;
  const float underWay = InverseLerp(0.1f, 3, velocity.z);
  const float slide = Angle(velocity, kForward);

  float angle = Clamp(settings.maxAngle * clampHorizontalInput, -limit, limit);
  if (settings.steeringAssist > 0.1f) {
    // Nothing is added up to 2 degrees of slide, and the full share from 3. Once under way, a
    // slide of 5 degrees with an assist of 0.5 adds 2.5 towards the side the vehicle moves to.
    // Added after the lock was applied, it may exceed the lock but not maxAngle.
    angle += underWay * Sign(velocity.x) * slide * Clamp01(slide - 2) * settings.steeringAssist;
  }
  return Clamp(angle, -settings.maxAngle, settings.maxAngle);
}

void Steering::TurnModel(float step) {
  const VolantSettingsClass& settings = vehicle_._steeringWheel;
  angleVolantIntern =
      MoveTowards(angleVolantIntern, Ratio(vehicle_.finalAngleDegress, settings.maxAngle), step);
  // Half of maxAngle with numberOfTurns at 2 turns the model by 360 degrees.
  const float turned = angleVolantIntern * settings.numberOfTurns * 360;
  Vec3 angles = settings.steeringWheelObject->LocalEuler();
  angles[ModelAxis()] = volantStartRotation + (settings.invertRotation ? -turned : turned);
  settings.steeringWheelObject->SetLocalEuler(angles);
}

int Steering::ModelAxis() const {
  using Rotation = VolantSettingsClass::SelectRotation;
  return vehicle_._steeringWheel.rotationType == Rotation::RotationInY ? 1 : 2;
}

void Steering::CancelBlinkerAfterTurn() {
  bool& right = vehicle_.rightBlinkersOn;
  bool& left = vehicle_.leftBlinkersOn;
  // Works in two stages. Turning past 0.6 towards the lit side arms disableBlinkers2, and coming
  // back within 0.1 of the middle then puts the blinkers out. Without the first stage they would
  // go out before the turn had begun.
  if ((right && angleSteeringClamp > kTurned) || (left && angleSteeringClamp < -kTurned)) {
    vehicle_.disableBlinkers2 = true;
  }
  if (vehicle_.disableBlinkers2 && (right || left) && std::abs(angleSteeringClamp) < kCentred) {
    right = left = vehicle_.disableBlinkers1 = vehicle_.disableBlinkers2 = false;
  }
}

}  // namespace boleia
