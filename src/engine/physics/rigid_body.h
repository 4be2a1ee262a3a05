// A body that forces move. Its shape is every collider on its object and below, down to the next
// body. Moving its object teleports it and keeps its velocity.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

struct Body;

// The first two act through the next step; the last two change the velocity at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class RigidBody final : public Component {
 public:
  // All may be changed at any time.
  float mass = 1;
  float drag = 0;  // share of the velocity lost each second
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Goes only where its object is put, best in OnPhysicsStep, and pushes and carries others at
  // the velocity of that motion, which it keeps if it turns dynamic. A long jump has none.
  bool isKinematic = false;
  bool freezeRotation = false;
  std::optional<Vec3> centerOfMass;  // in the object's space; empty: the middle of the colliders
  float maxAngularVelocity = 7;      // rad/s
  float maxDepenetrationVelocity = 10;
  bool interpolate = true;           // outside steps, the object is shown between the last two
  bool continuousCollision = false;  // never passes through thin things

  explicit RigidBody(float kilograms = 1);
  ~RigidBody() override;

  // Vectors are in the world. One that is not finite is a scene error.

  Vec3 Velocity() const;         // of the centre of mass
  Vec3 AngularVelocity() const;  // rad/s
  Vec3 PointVelocity(Vec3 point) const;
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 velocity);
  // The one in effect, in the object's space.
  Vec3 LocalCenterOfMass() const;
  Vec3 WorldCenterOfMass() const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

  // A body at rest sleeps, at no cost, until something pushes, moves, hits or drives it.
  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend struct Body;
  std::unique_ptr<Body> body_;
};

}  // namespace boleia
