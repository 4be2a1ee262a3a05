// What the workshop fits to a vehicle, cut to its measure. Each is in the vehicle's own space
// unless it says otherwise.
#pragma once

#include "art/vehicles/design.h"

namespace boleia::accessory {

// A mud flap right across the tail. It hangs from its origin, which goes at ApronTop.
Vec3 ApronTop(const VehicleModel& model);
MeshData Apron(const VehicleModel& model);
Inscription ApronWords(const VehicleModel& model);

// Side skirts and a lip under the bumper.
MeshData Fairing(const VehicleDesign& design, const VehicleModel& model);
// Flames along both sides, in layers from the dark edge to the bright core.
inline constexpr size_t kFlameLayers = 4;
MeshData Flames(const VehicleDesign& design, const VehicleModel& model, size_t layer);
MeshData Horns(const VehicleModel& model);
MeshData Antennas(const VehicleDesign& design);
MeshData RoofWing(const VehicleDesign& design, const VehicleModel& model);
MeshData RoofDeflector(const VehicleDesign& design, const VehicleModel& model);

// These two are white, to take the lamps' colour.
MeshData LightStrips(const VehicleDesign& design, const VehicleModel& model);
MeshData GroundGlow(const VehicleModel& model);

// A pair of each, to either side of the origin. The first two hang from it.
MeshData CoilSprings(const Axle& axle);
MeshData AirBags(const Axle& axle);
MeshData LeafSprings(const Axle& axle);

}  // namespace boleia::accessory
