// A sprung wheel with a tyre, for the nearest body on or above its object. The object marks the top
// of the travel: the hub hangs 0..suspensionDistance below it. See docs/physics.md.
#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class RigidBody;
struct Wheel;

// Grip, as a share of the load, against slip: up to the extremum, then on to the asymptote.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1;  // scales the whole curve

  float Evaluate(float slip) const;
};

struct SuspensionSpring {
  float spring = 35000;         // N/m
  float damper = 4500;          // N s/m
  float targetPosition = 0.5f;  // the share of the travel that hangs out at rest, whatever the mass
};

// All zero for a wheel in the air.
struct WheelHit {
  Vec3 point;
  Vec3 normal;
  Vec3 forwardDir;
  Vec3 sidewaysDir;        // to the right
  float force = 0;         // N, along the normal
  float forwardSlip = 0;   // positive when the rim runs ahead of the ground, forwards
  float sidewaysSlip = 0;  // positive when sliding to the right
  Ref<Collider> collider;
};

class WheelCollider final : public Component {
 public:
  // All may be changed at any time. Lengths follow the object's vertical scale.
  float radius = 0.5f;
  float mass = 20;
  float wheelDampingRate = 0.25f;  // N m for each rad/s
  float suspensionDistance = 0.3f;
  float forceAppPointDistance = 0;  // tyre forces act this far above the ground
  SuspensionSpring suspensionSpring;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};

  float motorTorque = 0;  // N m, positive forwards
  float brakeTorque = 0;
  float steerAngle = 0;  // degrees, positive to the right

  WheelCollider();
  ~WheelCollider() override;

  // As of the last step. The contact keeps its place under the object, wherever that is shown.
  bool IsGrounded() const;
  WheelHit GroundHit() const;
  float Rpm() const;
  void SetRpm(float rpm);
  // The share of the body's mass that rests on this wheel.
  float SprungMass() const;
  // The mean of theirs, weighing each body only once where its wheels come together.
  static float MeanSprungMass(std::span<const Ref<WheelCollider>> wheels);
  // Of the hub, steered and rolled; smooth between steps.
  Pose WorldPose() const;
  RigidBody* AttachedBody() const;

  // How many solver passes the whole vehicle asks for, below and above a speed in m/s.
  void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend struct Wheel;
  std::unique_ptr<Wheel> wheel_;
};

}  // namespace boleia
