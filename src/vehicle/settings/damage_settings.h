// What collisions do to a vehicle.
#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace boleia {

// The tag of colliders that a vehicle is meant to bump into.
inline constexpr const char* kHarmlessTag = "Harmless";

class MeshRenderer;

struct DeformMeshClass {
  std::vector<Ref<MeshRenderer>> meshes;  // each must be this vehicle's own
  float hitDamage = 0.2f;                 // m: half the depth of the deepest dent
  float areaOfDeformation = 0.5f;         // m²: the square of a dent's radius
  bool warpToTheCenter = true;            // false: dents follow the impact's velocity
};

struct VehicleDamageClass {
  bool enableDamage = true;
  float damageSupported = 350;  // the life of an intact vehicle
  bool affectTorque = false;    // a worn vehicle loses power
  bool affectVolant = false;    // and pulls to one side
  DeformMeshClass deformMesh;
};

}  // namespace boleia
