// Inverse kinematics for a limb of two bones.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

struct Arm {
  // Each is the child of the one before, and lies on its parent's z axis.
  Ref<Object> upper, fore, hand;
  // In the world. A weight of 0 keeps what the arm has, and 1 takes the goal or hint whole.
  Pose goal;
  Vec3 elbowHint;
  float positionWeight = 0, rotationWeight = 0, hintWeight = 0;

  // A goal out of reach is pointed at with a straight arm.
  void Reach() const;
};

}  // namespace boleia
