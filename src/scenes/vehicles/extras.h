// What a scene may add to a vehicle that is there to be looked at closely.
#pragma once

#include "scenes/vehicles/vehicle.h"

namespace boleia {

// A coil spring inside each wheel, which follows the suspension.
void AddSpringMeshes(const Vehicle& vehicle);
// A camera behind each door mirror, drawn only while the player looks from the driver's seat.
void AddLiveMirrors(const Vehicle& vehicle);

}  // namespace boleia
