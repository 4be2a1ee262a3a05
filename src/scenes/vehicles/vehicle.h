// Puts a drivable vehicle into a scene: model, colliders, wheels, controller and cameras.
#pragma once

#include <string>

#include "scenes/vehicles/body.h"

namespace boleia {

class Scene;
class ZorvVehicleController;

struct Vehicle {
  // Has the RigidBody, the controller and the longest collider. The other colliders are on an
  // untagged child, so a zone that looks for the root's tag sees the vehicle once.
  Object* root;
  ZorvVehicleController* controller;
  VehicleBody body;
};

// The vehicle of data/vehicles/KIND.toml, standing on the ground at `pose` and tagged "Player".
// Its settings may still be changed until the scene is built.
Vehicle AddVehicle(Scene& scene, const std::string& kind, std::string name, const Pose& pose = {});

}  // namespace boleia
