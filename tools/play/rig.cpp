/*
 * Measures a vehicle and its trailer once, on construction, and keeps the results in the vehicle's
 * own space, where they hold as it moves. Speed, Articulation and ObstacleIn read the live state
 * at each call. The trailer is looked up only then too, so a Rig made before coupling does not
 * know of it.
 */
#include "play/rig.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "engine/physics/wheel_collider.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// Over kerbs and under roofs.
constexpr float kLowest = 0.55f, kHighest = 2.3f;

// The joint may sit on either of the two bodies, so both ends are compared with the truck. Joints
// that are not running or hold no body are passed over; null means nothing is towed.
Object* FindTrailer(Object& truck) {
  for (const ConfigurableJoint* joint : truck.scene().FindAll<ConfigurableJoint>()) {
    if (!joint->Running() || !joint->connectedBody) continue;
    Object &owner = joint->object(), &other = joint->connectedBody->object();
    if (&owner == &truck) return &other;
    if (&other == &truck) return &owner;
  }
  return nullptr;
}

Bounds Outline(const Object& root) {
  Bounds bounds;
  for (const BoxCollider* box : root.GetAllInChildren<BoxCollider>()) {
    // Leaves out triggers, which are not solid, and boxes that belong to another body below the
    // root.
    if (box->IsTrigger() || box->AttachedBody() != root.Get<RigidBody>()) continue;
    // Two opposite corners bound a box that stands square to the root: with a size of 2 they lie 1
    // either side of its centre.
    for (const float side : {-0.5f, 0.5f}) {
      bounds.Add(root.InverseTransformPoint(
          box->object().TransformPoint(box->Center() + box->BoxSize() * side)));
    }
  }
  return bounds;
}

// Roads are known by their tag, a terrain by its component whatever its tag.
bool IsGround(const Object& object) {
  return object.tag == "Asphalt" || object.tag == "Dirt" || object.Get<Terrain>();
}

}  // namespace

Rig::Rig(ZorvVehicleController& driven) : vehicle(driven), trailer(FindTrailer(driven.object())) {
  const Bounds outline = Outline(Root());
  nose = outline.max.z;
  tail = outline.min.z;
  width = outline.Extent().x;

  float front = -kInfinity;
  int fixed = 0;
  for (const WheelClass& wheel : driven._wheels) {
    const float z = Root().InverseTransformPoint(wheel.wheelCollider->object().Position()).z;
    front = std::max(front, z);
    // A running mean over the wheels that do not steer: z of -1 and then -3 gives -1 and then -1 +
    // (-2) / 2 = -2.
    if (!wheel.wheelTurn) pivot += (z - pivot) / ++fixed;
  }
  wheelbase = front - pivot;

  if (!trailer) return;
  for (const WheelCollider* wheel : trailer->GetAllInChildren<WheelCollider>()) {
    // Pivot() reads `pivot`, so this has to follow the loop above. The farthest wheel counts.
    trailerLength = std::max(trailerLength, Distance(wheel->object().Position(), Pivot()));
  }
}

Object& Rig::Root() const { return vehicle->object(); }

float Rig::Speed() const { return Dot(vehicle->zorv_Rigidbody->Velocity(), Root().Forward()); }

float Rig::Articulation() const {
  return trailer ? DeltaAngle(YawOf(trailer->Forward()), YawOf(Root().Forward())) : 0;
}

Object* Rig::ObstacleIn(const Pose& at, float length) const {
  // Raises the box so that it spans 0.55 m to 2.3 m above `at`: its middle is at 1.425 m and its
  // height is 1.75 m.
  const Pose middle = at * Pose{kUp * (kLowest + kHighest) / 2.0f};
  for (const Collider* collider :
       vehicle->engine().physics.OverlapBox(middle, {width, kHighest - kLowest, length},
                                            {.layers = kAllLayers, .ignore = &Root()})) {
    Object& found = collider->object();
    // The query can ignore only the vehicle, so the trailer is sorted out here, along with the
    // ground.
    if (!IsGround(found) && !(trailer && found.IsWithin(*trailer))) return &found;
  }
  return nullptr;
}

}  // namespace boleia
