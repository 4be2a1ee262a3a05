// A flat body pinned at its middle, such as a prize wheel: it only turns, about its object's z
// axis.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class RigidBody2D final : public Component {
 public:
  float inertia = 1;  // kg m²
  float angularDrag = 0.05f;
  float angularVelocity = 0;  // degrees a second; positive raises the z angle

  // N m, through the next step.
  void AddTorque(float torque);

  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  float torque_ = 0;
};

}  // namespace boleia
