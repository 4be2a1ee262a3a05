// Life on the road, traffic apart: tolls, speed cameras, fuel, the train, the ferry, gates, people
// and props. docs/road.md describes them.
#pragma once

#include "scenes/vehicles/vehicle.h"

namespace boleia {

// After the scenery and the cab, whose rain its roofs keep off.
void AddRoadLife(Scene& scene, const Vehicle& truck, const std::string& kind);
// A row of the settings panel.
void AddTrafficSwitch(Object& column, const Vehicle& truck);

}  // namespace boleia
