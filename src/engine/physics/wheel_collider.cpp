/*
 * Exposes a wheel's settings and results, while its simulated state sits in the Wheel it owns.
 * Enabling, disabling and moving are reported to PhysicsWorld, and contact, spin, extension and
 * roll are read back from the Wheel. SprungMass and WorldPose call Sync first; the contact and
 * spin getters take the state as it stands.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/internal/world.h"

namespace boleia {

// Rises as a parabola that is level at the extremum, then eases to the asymptote. With the default
// values, slip 0.2 gives rise 0.5 and grip 0.75; slip 0.6, halfway down, also gives 0.75. An
// extremumSlip of 0 skips the first branch, and with it the division.
float WheelFrictionCurve::Evaluate(float slip) const {
  slip = std::abs(slip);
  if (slip < extremumSlip) {
    const float rise = slip / extremumSlip;
    return stiffness * extremumValue * rise * (2 - rise);
  }
  return stiffness *
         Lerp(extremumValue, asymptoteValue, SmoothStep(extremumSlip, asymptoteSlip, slip));
}

WheelCollider::WheelCollider() : wheel_(std::make_unique<Wheel>(*this)) {}
WheelCollider::~WheelCollider() = default;

// A wheel flagged as grounded still counts as in the air when its hit has no collider.
bool WheelCollider::IsGrounded() const { return wheel_->grounded && wheel_->hit.collider; }

WheelHit WheelCollider::GroundHit() const {
  if (!IsGrounded()) return {};
  const Pose& mount = object().WorldPose();
  WheelHit hit = wheel_->hit;
  hit.point = mount * hit.point;
  // Directions are only rotated; the mount's position must not shift them as it does the point.
  for (Vec3* axis : {&hit.normal, &hit.forwardDir, &hit.sidewaysDir})
    *axis = mount.rotation * *axis;
  return hit;
}

// Spin is in radians a second: 10 rad/s is about 95.5 rpm.
float WheelCollider::Rpm() const { return wheel_->spin * 60 / (2 * kPi); }
void WheelCollider::SetRpm(float rpm) { wheel_->spin = rpm * 2 * kPi / 60; }

float WheelCollider::SprungMass() const {
  PhysicsWorld& world = PhysicsWorld::Of(*this);
  world.Sync();
  if (!wheel_->body) return 0;
  wheel_->body->Refresh();
  // WeighWheels works out sprungMass, so it has to run before the value is read.
  world.WeighWheels(*wheel_->body);
  return wheel_->sprungMass;
}

float WheelCollider::MeanSprungMass(std::span<const Ref<WheelCollider>> wheels) {
  float mean = 0;
  const Body* weighed = nullptr;
  for (const Ref<WheelCollider>& wheel : wheels) {
    // Weighing a wheel weighs all of its body's, and nothing changes between.
    const Wheel& inner = *wheel->wheel_;
    // Only neighbours in the span share a weighing: bodies A, A, B weigh twice, but A, B, A three
    // times. The comparison comes before SprungMass, whose Sync may change the body, and weighed
    // is read after it.
    const float mass = weighed && inner.body == weighed ? inner.sprungMass : wheel->SprungMass();
    weighed = inner.body;
    mean += mass / wheels.size();
  }
  return mean;
}

Pose WheelCollider::WorldPose() const {
  PhysicsWorld& world = PhysicsWorld::Of(*this);
  world.Sync();
  const float fraction = world.ShownFraction();
  const float drop =
      Clamp(Lerp(wheel_->previousExtension, wheel_->extension, fraction), 0, wheel_->Travel());
  const float roll = Degrees(Lerp(wheel_->previousRoll, wheel_->roll, fraction));
  // Drop and roll are blended between the last two steps, while steerAngle applies at once. The
  // drop runs along the object's own down axis.
  return object().WorldPose() * Pose{-kUp * drop, Euler(roll, steerAngle, 0)};
}

RigidBody* WheelCollider::AttachedBody() const { return Body::Above(object()); }

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
  wheel_->passSpeed = speedThreshold;
  wheel_->passesBelow = stepsBelow;
  wheel_->passesAbove = stepsAbove;
}

void WheelCollider::OnEnable() { PhysicsWorld::Of(*this).Changed(*wheel_); }
void WheelCollider::OnDisable() { PhysicsWorld::Of(*this).Remove(*wheel_); }

void WheelCollider::OnMoved() {
  if (Running()) PhysicsWorld::Of(*this).Moved(*wheel_);
}

}  // namespace boleia
