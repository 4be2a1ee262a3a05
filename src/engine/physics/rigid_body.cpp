/*
 * Turns the component's calls into changes of its Body: velocities and impulses act at once, while
 * forces and torques add up until the step uses them. Whatever depends on mass, centre or inertia
 * goes through Current, which first takes up pending collider changes. Changes that have an effect
 * also wake the body.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/world.h"

namespace boleia {
namespace {

// Throws before the caller has stored anything, so the body keeps its old values.
Vec3 Checked(Vec3 vector) {
  if (!IsFinite(vector)) throw SceneError("a body was given a vector that is not a number");
  return vector;
}

bool IsInstant(ForceMode mode) {
  return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
  return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

// With its mass, centre and inertia as of now.
Body& Current(const RigidBody& component) {
  Body& body = Body::Of(component);
  if (body.inWorld) PhysicsWorld::Of(component).Sync();
  body.Refresh();
  return body;
}

}  // namespace

RigidBody::RigidBody(float kilograms) : mass(kilograms), body_(std::make_unique<Body>(*this)) {}
RigidBody::~RigidBody() = default;

Vec3 RigidBody::Velocity() const { return body_->velocity; }
Vec3 RigidBody::AngularVelocity() const { return body_->spin; }

Vec3 RigidBody::PointVelocity(Vec3 point) const {
  return body_->velocity + Cross(body_->spin, point - WorldCenterOfMass());
}

void RigidBody::SetVelocity(Vec3 velocity) {
  // Only a real change wakes the body, so setting the same velocity every frame lets it sleep.
  if (std::exchange(body_->velocity, Checked(velocity)) != velocity) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (std::exchange(body_->spin, Checked(velocity)) != velocity) WakeUp();
}

Vec3 RigidBody::LocalCenterOfMass() const {
  // The middle is already scaled and TransformPoint will scale again: 1 m at scale 2 is returned
  // as 0.5.
  return centerOfMass ? *centerOfMass : Current(*this).middle / object().Scale();
}

Vec3 RigidBody::WorldCenterOfMass() const { return object().TransformPoint(LocalCenterOfMass()); }

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (Checked(force) == Vec3(0) || isKinematic) return;
  const float kilograms = Current(*this).mass;
  // An acceleration of 3 on 1000 kg becomes 3000 N.
  if (IgnoresMass(mode)) force *= kilograms;
  if (IsInstant(mode)) {
    body_->velocity += force / kilograms;
  } else {
    body_->force += force;
  }
  WakeUp();
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (Checked(torque) == Vec3(0) || isKinematic) return;
  Body& body = Current(*this);
  const Quat rotation = body.pose.rotation;
  // Inertia is known along the body's own axes, so the vector is turned into them, scaled and
  // turned back.
  if (IgnoresMass(mode))
    torque = rotation * (body.gyration * (Inverse(rotation) * torque)) * body.mass;
  if (IsInstant(mode)) {
    body.spin += body.SpinFrom(torque);
  } else {
    body.torque += torque;
  }
  WakeUp();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
  const Vec3 torque = Cross(Checked(point) - WorldCenterOfMass(), force);
  AddForce(force, mode);
  // The lever arm already makes this a torque per unit of mass, so it is multiplied by mass and
  // passed in a mode that does not scale it by inertia: 2 m/s² at 3 m on 1000 kg gives 6000 N m.
  AddTorque(IgnoresMass(mode) ? torque * mass : torque,
            IsInstant(mode) ? ForceMode::Impulse : ForceMode::Force);
}

bool RigidBody::IsSleeping() const { return !body_->Awake(); }

void RigidBody::WakeUp() { body_->Wake(); }

void RigidBody::OnEnable() { PhysicsWorld::Of(*this).Add(*body_); }
void RigidBody::OnDisable() { PhysicsWorld::Of(*this).Remove(*body_); }

void RigidBody::OnMoved() {
  // Moves made while disabled need no notice, as Add reads the pose afresh.
  if (body_->inWorld) PhysicsWorld::Of(*this).Moved(*body_);
}

}  // namespace boleia
