// The freight jobs of a driving scene.
#pragma once

namespace boleia {

class JobBoard;
struct FleetVehicle;
struct Vehicle;

// The board that the vehicle works for. Call it once the scene has its money and its navigation.
JobBoard& AddFreight(const Vehicle& truck, const FleetVehicle& chosen);

}  // namespace boleia
