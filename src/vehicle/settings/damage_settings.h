// What collisions do to a vehicle.
#pragma once

namespace boleia {

struct VehicleDamageClass {
  float damageSupported = 350;  // the life of an intact vehicle
  bool affectTorque = false;    // a worn vehicle loses power
  bool affectVolant = false;    // and pulls to one side
};

}  // namespace boleia
