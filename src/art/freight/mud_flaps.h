// The mud flaps that a truck wears for a job, in the space of its model.
#pragma once

#include "art/vehicles/vehicle_model.h"

namespace boleia {

MeshData FrontMudFlaps(const VehicleModel& model);
// Larger than the truck's own, which hang just behind them.
MeshData RearMudFlaps(const VehicleModel& model);

}  // namespace boleia
