// Wheels, and the soft shadow under anything that stands on them.
#pragma once

#include "art/vehicles/design.h"
#include "art/vehicles/vehicle_model.h"

namespace boleia {

// How far the slots or spokes of each of a wheel's smoother looks have smeared round, as it spins.
inline constexpr float kRimBlurs[] = {0.5f, 1};

// An axle with both its wheels, whose outer walls are `width` apart.
Axle BuildAxle(const WheelDesign& wheel, float z, float width, bool twin);
// Its left wheel or its right by kRimBlurs, for one that turns too fast for its slots to be seen
// turning. Made only when needed, since most wheels never do.
std::vector<MeshData> BlurredWheels(const Axle& axle, bool right);
// Lies just above the ground under a body of these bounds.
MeshData ContactShadow(const Bounds& body);

}  // namespace boleia
