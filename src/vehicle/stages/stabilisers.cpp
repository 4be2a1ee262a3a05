/*
 * Corrects the body's motion with forces, torques and direct changes of velocity. Stabilize runs
 * five corrections in turn, and each skips itself when its setting is near zero. Several depend on
 * vehicle_.groundedWheels, so the wheels must be counted earlier in the step. PressDown and
 * ApplyCoastingDrag are called separately and keep their own state between steps.
 */
#include "vehicle/stages/stabilisers.h"

namespace boleia {
namespace {

constexpr float kCoastingDelay = 2;  // s

// 0 fully compressed, 1 fully extended.
float Extension(const WheelCollider& wheel) {
  if (!wheel.IsGrounded()) return 1;
  // The contact lies below the mount by the radius plus the open travel. A drop of 0.55 with a
  // radius of 0.35 and a suspension distance of 0.4 gives 0.5.
  const float drop = -wheel.object().InverseTransformPoint(wheel.GroundHit().point).y;
  return Ratio(drop - wheel.radius, wheel.suspensionDistance);
}

}  // namespace

float Stabilisers::InclinationFactorForcesDown() const {
  // The absolute value makes a vehicle on its roof count as upright. The setting is the lowest
  // factor allowed.
  return Clamp(std::abs(Root().Up().y), Settings().downForceAngleFactor, 1);
}

void Stabilisers::Stabilize() {
  StabilizeVehicleRollForces();
  StabilizeVehicleRotation();
  StabilizeAngularRotation();
  StabilizeAirRotation();
  SetSpeedDrag();
}

void Stabilisers::StabilizeVehicleRollForces() {
  if (Settings().antiRollForce <= 0.05f) return;
  const VehicleWheelsClass& wheels = vehicle_._wheels;
  ResistRoll(*wheels.leftRearWheel.wheelCollider, *wheels.rightRearWheel.wheelCollider);
  ResistRoll(*wheels.leftFrontWheel.wheelCollider, *wheels.rightFrontWheel.wheelCollider);
}

void Stabilisers::ResistRoll(const WheelCollider& left, const WheelCollider& right) {
  // The more compressed side is pushed up and the other down. Extensions of 0.3 left and 0.7 right
  // give a negative force, which lifts the left wheel's mount. A wheel in the air counts as fully
  // extended but receives no force itself.
  const float force = InclinationFactorForcesDown() * (Extension(left) - Extension(right)) *
                      Settings().antiRollForce * Mass();
  const auto lift = [&](const WheelCollider& wheel, float newtons) {
    if (!wheel.IsGrounded()) return;
    Body().AddForceAtPosition(wheel.object().Up() * newtons, wheel.object().Position());
  };
  lift(left, -force);
  lift(right, force);
}

void Stabilisers::StabilizeVehicleRotation() {
  const bool allGrounded = std::cmp_equal(vehicle_.groundedWheels, vehicle_._wheels.size());
  if (Settings().stabilizeSlippage <= 0.1f || !allGrounded) return;
  const float heading = Root().WorldEuler().y;
  // The new heading is stored before the limit below is tested, so a skipped step does not spoil
  // the next one.
  const float turned = heading - std::exchange(previousRotation, heading);
  // Drops false turns, such as 359 to 1 degrees, which reads as -358, or a heading left over from
  // before a jump.
  if (std::abs(turned) >= 10) return;
  // Swings the direction of travel after the nose: a turn of 2 degrees at a setting of 0.5 turns
  // the velocity by 1.
  Body().SetVelocity(AngleAxis(turned * Settings().stabilizeSlippage, kUp) * Body().Velocity());
}

void Stabilisers::StabilizeAngularRotation() {
  const float rate = Settings().stabilizeAngularVelocity;
  if (rate <= 0.1f || std::abs(vehicle_.volantDir_horizontalInput) >= 0.9f) return;
  Vec3 spin = Body().AngularVelocity();
  spin.y = Lerp(spin.y, 0, kStep * rate);
  Body().SetAngularVelocity(spin);
}

void Stabilisers::StabilizeAirRotation() {
  const bool flying = vehicle_.groundedWheels == 0 && !vehicle_.colliding;
  const float help = Settings().airRotation;
  if (!flying || !vehicle_.DrivenByPlayer() || help <= 0.02f) return;

  // This axis tips the vehicle's up towards the world's. Its length follows the sine of the tilt,
  // so it vanishes when level.
  const Vec3 levelling = Cross(Root().Up(), kUp) * (help * 5);
  Body().AddTorque((levelling - Body().AngularVelocity()) * (Mass() * 0.02f), ForceMode::Impulse);

  // The steering rolls it and the pedals pitch it.
  const auto turn = [&](Vec3 axis, float input) {
    if (std::abs(input) > 0.1f) Body().AddTorque(axis * (input * Mass() * help));
  };
  turn(Root().Forward() * -1.5f, vehicle_.volantDir_horizontalInput);
  turn(Root().Right() * 1.1f, vehicle_.verticalInput);
}

void Stabilisers::SetSpeedDrag() {
  const float most = Settings().rigidbodyMaxDrag;
  if (most <= 0.01f) return;
  const int topKmh = vehicle_._vehicleTorque.maxVelocityKMh;
  // Gives 0.1 at half the top speed and 0.2 at the top, unless the setting is lower. The test for
  // 0 avoids a division by zero.
  Body().drag = topKmh > 0 ? Clamp(vehicle_.KMh / topKmh * 0.2f, 0.001f, most) : most;
}

void Stabilisers::PressDown() {
  const float gravity = std::max(Settings().extraGravity, 0.0f) * Mass();
  const float downForce = vehicle_.groundedWheels > 0
                              ? InclinationFactorForcesDown() * Settings().vehicleDownForce * Mass()
                              : 0;
  // Eased, so the down force fades after take-off rather than ending at once. The extra gravity is
  // not eased.
  downForceFixedUpdateRef = Lerp(downForceFixedUpdateRef, downForce, 2.5f * kStep);
  Body().AddForce(-kUp * gravity - Root().Up() * downForceFixedUpdateRef);
}

void Stabilisers::ApplyCoastingDrag() {
  if (Settings().airDrag <= 0.05f || !vehicle_.Moving() || vehicle_.verticalInput != 0) {
    reverseForceTimer = 0;
    return;
  }
  if (reverseForceTimer <= kCoastingDelay) reverseForceTimer += kStep;
  if (reverseForceTimer <= kCoastingDelay || vehicle_.KMh <= 2) return;
  // Gives the direction of rolling, so a reversing vehicle is pushed forwards. Below 1 rpm the
  // force shrinks with the speed instead of flipping at full strength.
  const float rolling = Clamp(vehicle_.mediumRPM, -1, 1);
  Body().AddForce(-Root().Forward() * (Mass() * Settings().airDrag * rolling));
}

}  // namespace boleia
