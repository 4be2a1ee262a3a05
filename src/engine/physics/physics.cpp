#include "engine/physics/physics.h"

namespace boleia {

class PhysicsWorld {};

Physics::Physics(Engine&) {}
Physics::~Physics() = default;
void Physics::BeginStep() {}
void Physics::Simulate(float) {}
void Physics::Interpolate(float) {}

}  // namespace boleia
