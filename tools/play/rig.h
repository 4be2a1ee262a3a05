// The measures of a driven vehicle and of what it tows, and what they would run into.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class RigidBody;
class ZorvVehicleController;

struct Rig {
  Ref<ZorvVehicleController> vehicle;
  Ref<Object> trailer;  // may be empty
  // In metres along the vehicle's own z.
  float pivot = 0;  // the middle of the axles that do not steer
  float nose = 0;
  float tail = 0;
  float wheelbase = 0;
  float width = 0;
  float trailerLength = 0;  // from the pivot to the trailer's wheels

  explicit Rig(ZorvVehicleController& driven);

  Object& Root() const;
  Vec3 Pivot() const { return Root().TransformPoint(kForward * pivot); }
  // m/s, negative when reversing.
  float Speed() const;
  // Degrees from the trailer's heading to the vehicle's.
  float Articulation() const;
  // Something solid, other than the ground and the rig itself, in a stretch of the rig's width
  // that lies around `at`.
  Object* ObstacleIn(const Pose& at, float length) const;
};

}  // namespace boleia
