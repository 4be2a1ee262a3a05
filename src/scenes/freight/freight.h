// The freight jobs of a driving scene.
#pragma once

namespace boleia {

struct FleetVehicle;
struct Vehicle;

// The board that the vehicle works for. Call it once the scene has its money, its navigation and
// its workshops.
void AddFreight(const Vehicle& truck, const FleetVehicle& chosen);

}  // namespace boleia
