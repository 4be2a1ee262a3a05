// Gives a vehicle the views of data/cameras.toml that its `[_cameras]` tables ask for, placed to
// suit its size.
#pragma once

#include "scenes/vehicles/tuning.h"
#include "scenes/vehicles/vehicle.h"

namespace boleia {

void AddVehicleCameras(const Vehicle& vehicle, const Tuning& tuning);

}  // namespace boleia
