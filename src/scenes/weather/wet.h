// The things that rain brings. Each is added under the parent given.
#pragma once

#include "scenes/vehicles/vehicle.h"

namespace boleia::weather {

void AddRainfall(Object& parent);
// So many in each tile of the windscreen.
Object& AddDrops(Object& parent, const char* name, const VehicleModel& model, int drops);
Object& AddSpray(Object& parent, const VehicleModel& model);
// Roads shine while `object` is active.
void WetRoadsWhileActive(Object& object);

}  // namespace boleia::weather
