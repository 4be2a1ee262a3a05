/*
 * Sets up the root object's rigid body and door markers, and keeps the driver's figure visible
 * only while the vehicle is driven.
 */
#include "vehicle/stages/chassis.h"

namespace boleia {

void Chassis::SetUp() {
  vehicle_.vehicleScale = Root().Scale().y;
  SetUpDoors();
  SetUpBody();
}

void Chassis::SetUpDoors() {
  // An empty list gets one empty entry, which the loop fills with a new child, so at least one
  // door exists afterwards.
  if (vehicle_.doorPosition.empty()) vehicle_.doorPosition.emplace_back();
  for (Ref<Object>& door : vehicle_.doorPosition) {
    if (!door) door = Root().AddChild("doorPos");
    door->SetRotation(Root().Rotation());
    door->SetParent(&Root());
  }
}

void Chassis::SetUpBody() {
  RigidBody& body = Root().Require<RigidBody>();
  vehicle_.zorv_Rigidbody = body;
  body.useGravity = true;
  body.mass = Mass();
  body.drag = 0;
  body.angularDrag = 0.05f;
  body.maxAngularVelocity = 14;
  body.maxDepenetrationVelocity = 8;
  body.interpolate = true;
  body.continuousCollision = true;
  const Object* marker = vehicle_._vehiclePhysicStabilizers.centerOfMass.Get();
  // The marker's world position becomes local to the root; without a marker the root's origin
  // serves.
  body.centerOfMass = marker ? Root().InverseTransformPoint(marker->Position()) : Vec3(0);
}

void Chassis::ShowDriver() const {
  Object* figure = vehicle_._vehicleSettings.internalPlayerMesh.Get();
  if (figure && figure->Active() != vehicle_.Driven()) figure->SetActive(vehicle_.Driven());
}

}  // namespace boleia
