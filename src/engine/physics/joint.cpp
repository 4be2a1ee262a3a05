/*
 * Makes the Joint along with the component, but lists it in the world only while the component is
 * enabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/internal/world.h"

namespace boleia {

ConfigurableJoint::ConfigurableJoint() : joint_(std::make_unique<Joint>(*this)) {}
ConfigurableJoint::~ConfigurableJoint() = default;

// Leaves the drives, linearLimit and the anchors as they were.
void ConfigurableJoint::MakeBallJoint(Vec3 limitDegrees) {
  xMotion = yMotion = zMotion = JointMotion::Locked;
  angularXMotion = angularYMotion = angularZMotion = JointMotion::Limited;
  angularLimit = limitDegrees;
}

void ConfigurableJoint::OnEnable() { PhysicsWorld::Of(*this).Add(*joint_); }
void ConfigurableJoint::OnDisable() { PhysicsWorld::Of(*this).Remove(*joint_); }

}  // namespace boleia
