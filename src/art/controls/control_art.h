// Pictures for the on-screen driving controls.
#pragma once

#include "engine/core/picture.h"

namespace boleia {

// A truck's four-spoke wheel, seen from the seat and standing straight.
Picture PaintSteeringWheel();

// The dashboard's symbols that the icon font lacks.
enum class DashSymbol { DippedBeam, MainBeam, Hazard, Horn, Handbrake, GearGate, RideHeight };
// White on nothing.
Picture PaintDashSymbol(DashSymbol symbol);

}  // namespace boleia
