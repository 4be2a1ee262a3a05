#include "engine/physics/rigid_body_2d.h"

#include "engine/engine.h"

namespace boleia {

void RigidBody2D::AddTorque(float torque) { torque_ += torque; }

void RigidBody2D::OnPhysicsStep() {
  angularVelocity += Degrees(Ratio(std::exchange(torque_, 0), inertia)) * Clock::kStep;
  angularVelocity /= 1 + angularDrag * Clock::kStep;
  // Drag alone would never quite stop it.
  constexpr float kRestSpeed = 0.01f;
  if (std::abs(angularVelocity) < kRestSpeed) angularVelocity = 0;
}

// Turned each frame, so that it looks smooth at any frame rate.
void RigidBody2D::OnFrame() {
  if (angularVelocity != 0) object().Rotate({0, 0, angularVelocity * engine().time.delta});
}

}  // namespace boleia
