// Ties the body on its object to another. Axes are those of its own object.
//
// Teleporting the owner brings the connected body along in the same relative pose, unless that was
// moved too; the connected body can be moved alone. The two sleep and wake together.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class RigidBody;
struct Joint;

enum class JointMotion { Free, Limited, Locked };

// Pulls the two anchors together along one axis.
struct JointDrive {
  float positionSpring = 0;  // N/m
  float positionDamper = 0;  // N s/m
  float maximumForce = kInfinity;
};

class ConfigurableJoint final : public Component {
 public:
  // All may be changed at any time.
  Ref<RigidBody> connectedBody;  // while empty the joint holds nothing
  Vec3 anchor;                   // in this object's space
  Vec3 connectedAnchor;          // in the connected body's
  // Takes the connected anchor from where the anchor lies at the moment of linking.
  bool autoConfigureConnectedAnchor = false;
  // For a joint on the trailer rather than the tractor: the two bodies swap roles in all that is
  // said of teleports, axes, angles and mass. Set it before linking.
  bool ownerIsTowed = false;

  JointMotion xMotion = JointMotion::Free;
  JointMotion yMotion = JointMotion::Free;
  JointMotion zMotion = JointMotion::Free;
  float linearLimit = 0;  // metres either way
  JointDrive xDrive;
  JointDrive yDrive;
  JointDrive zDrive;

  // Pitch, yaw and roll of the connected body, measured from facing the same way as this one.
  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;
  Vec3 angularLimit;  // degrees either way

  // The joint feels the connected body as this many times lighter.
  float connectedMassScale = 1;
  bool enableCollision = false;  // between the two bodies

  ConfigurableJoint();
  ~ConfigurableJoint() override;

  // Locks the anchors together and limits pitch, yaw and roll.
  void MakeBallJoint(Vec3 limitDegrees);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Joint> joint_;
};

}  // namespace boleia
