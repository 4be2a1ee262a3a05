/*
 * Passes settings to the wheel colliders and brings their state back to the vehicle. At the start
 * it sets mass, springs and friction; later it adjusts travel and grip, and reads contacts, rpm
 * and poses. CheckGroundedWheelsOnFixedUpdate must run before the friction update and
 * DiscoverAverageRpm, which use its flags and count.
 */
#include "vehicle/stages/wheels.h"

#include "engine/render/spin_blur.h"
#include "vehicle/stages/ground.h"

namespace boleia {
namespace {

constexpr float kDampingRate = 0.75f;
constexpr float kRestingExtension = 0.5f;
constexpr float kHeightChangeSpeed = 1;  // m/s

WheelFrictionCurve FrictionCurve(const TyreCurve& tyre, float stiffness) {
  return {tyre.ExtremumSlip, tyre.ExtremumValue, tyre.AsymptoteSlip, tyre.AsymptoteValue,
          stiffness};
}

}  // namespace

// Most methods here use the colliders without a test, so this has to be known to hold before they
// run.
bool Wheels::HasMainWheels() const {
  return std::ranges::all_of(vehicle_._wheels.Main(),
                             [](const WheelClass* wheel) { return bool(wheel->wheelCollider); });
}

void Wheels::ConfigureSubsteps() const {
  const VehicleSubstepsClass& steps = vehicle_.substeps;
  vehicle_._wheels.rightFrontWheel.wheelCollider->ConfigureVehicleSubsteps(
      steps.speedThreshold, steps.stepsBelowThreshold, steps.stepsAboveThreshold);
}

void Wheels::SetWheelCollidersOnStart() {
  SuspensionAdjustmentClass& suspension = vehicle_._suspension;
  suspension.constVehicleHeightStart = suspension.vehicleStartHeight;
  suspension.indexCustomSuspensionHeight = 0;

  for (const WheelClass& wheel : vehicle_._wheels) {
    WheelCollider& collider = *wheel.wheelCollider;
    // Appends without clearing, so a second call would list each collider twice.
    vehicle_.wheelColliderList.push_back(collider);
    collider.mass = vehicle_._wheels.wheelMass;
    collider.wheelDampingRate = kDampingRate;
    collider.forceAppPointDistance = suspension.forceAppPointDistance;
    collider.suspensionDistance = suspension.constVehicleHeightStart;
    collider.suspensionSpring = {static_cast<float>(suspension.suspensionHardness),
                                 static_cast<float>(suspension.suspensionSwing), kRestingExtension};
    // When this is off, the friction curves already on the collider stay in force.
    if (vehicle_._wheels.setFrictionByCode) SetWheelColliderFrictionOnStart(wheel);
  }
}

void Wheels::SetWheelColliderFrictionOnStart(const WheelClass& wheel) const {
  // Custom friction changes the shape of the curves; the stiffness still comes from the vehicle's
  // ground settings.
  const WheelFrictionClass& tyre =
      wheel.useCustomFriction ? wheel.adjustCustomFriction : vehicle_._wheels.defaultFriction;
  const GroundFrictionClass& ground = vehicle_._groundFriction;
  WheelCollider& collider = *wheel.wheelCollider;
  collider.forwardFriction = FrictionCurve(tyre.ForwardFriction, ground.standardForwardFriction);
  collider.sidewaysFriction = FrictionCurve(tyre.SidewaysFriction, ground.standardSideFriction);
}

void Wheels::CheckGroundedWheelsOnFixedUpdate() {
  vehicle_.groundedWheels = 0;
  for (WheelClass& wheel : vehicle_._wheels) {
    wheel.isGrounded = wheel.wheelCollider->IsGrounded();
    if (wheel.isGrounded) ++vehicle_.groundedWheels;
  }
}

void Wheels::SetGeneralSuspensionHeight() {
  const SuspensionAdjustmentClass& suspension = vehicle_._suspension;
  // Without custom heights the travel stays as it was set at the start.
  if (suspension.vehicleCustomHeights.empty()) return;
  // An index outside the list throws here instead of reading past its end.
  const float height = suspension.vehicleCustomHeights.at(suspension.indexCustomSuspensionHeight);
  for (const WheelClass& wheel : vehicle_._wheels) {
    float& travel = wheel.wheelCollider->suspensionDistance;
    // Moves gradually, so a change of 0.1 m takes a tenth of a second and does not jolt the body.
    travel = MoveTowards(travel, height, kHeightChangeSpeed * kStep);
  }
}

void Wheels::SetWheelCollidersFrictionFixedUpdate() {
  const GroundFrictionClass& friction = vehicle_._groundFriction;
  if (friction.grounds.empty()) return;
  for (const WheelClass& wheel : vehicle_._wheels) {
    // A wheel in the air keeps the stiffness of the ground it last touched.
    if (!wheel.isGrounded) continue;
    WheelCollider& collider = *wheel.wheelCollider;
    // The Ground is a temporary, but the result points into friction.grounds and so remains valid.
    // The first matching entry wins, which makes the order of the list matter.
    const auto* ground = Ground(vehicle_, collider.GroundHit()).FirstOf(friction.grounds);
    collider.forwardFriction.stiffness =
        ground ? ground->forwardFriction : friction.standardForwardFriction;
    collider.sidewaysFriction.stiffness =
        ground ? ground->sidewaysFriction : friction.standardSideFriction;
  }
}

void Wheels::DiscoverAverageRpm() {
  float sum = 0;
  for (WheelClass& wheel : vehicle_._wheels) {
    wheel.wheelColliderRPM = wheel.wheelCollider->Rpm();
    // Wheels in the air are left out, as they may spin freely. With 100 and 110 rpm on the ground
    // and 900 in the air, the mean is 105.
    if (wheel.isGrounded) sum += wheel.wheelColliderRPM;
  }
  const float mean = Ratio(sum, vehicle_.groundedWheels);
  // Cuts tiny values to exactly 0, so a standing vehicle does not seem to creep.
  vehicle_.mediumRPM = std::abs(mean) < 0.01f ? 0 : mean;
}

void Wheels::UpdateWheelMeshes() {
  for (WheelClass& wheel : vehicle_._wheels) {
    const Pose pose = wheel.wheelCollider->WorldPose();
    // Stored before the mesh is tested, so a wheel without a mesh still has a current position.
    wheel.wheelWorldPosition = pose.position;
    if (!wheel.wheelMesh) continue;
    Object& mesh = *wheel.wheelMesh;
    mesh.SetPose(pose);
    Ref<SpinBlur>& blur = wheel.wheelBlur;
    // The blur is looked up again when there is none yet or when the wheel has been given another
    // mesh.
    if (!blur || &blur->object() != &mesh) blur = mesh.Get<SpinBlur>();
    // One turn a minute is 6 degrees a second, so 60 rpm becomes 360.
    if (blur) blur->Spin(wheel.wheelCollider->Rpm() * 6);
  }
}

}  // namespace boleia
