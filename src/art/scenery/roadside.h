// What stands beside a road or in a square. Whatever is laid end to end runs from
// the origin along +z for kRun metres.
#pragma once

#include "art/scenery/masonry.h"

namespace boleia::scenery {

inline constexpr float kRun = 12;

// Its arm reaches out along +z.
Model MakeStreetLamp();
Model MakeLantern();
Model MakePowerPole();
// From the top of one pole to the next.
Model MakeWires();
Model MakeBunting();
Model MakeWireFence();
Model MakeRailFence(Color color);
Model MakeYardWall(Color stripe);
// Parking bays down a yard's sides, and hatching along its back.
Model MakeYardMarkings(Vec2 yard);

Model MakeBench();
Model MakeBandstand(Color accent);
Model MakeStall(Color stripe);
// Paths of black and white stone that cross a square and ring its middle.
Model MakeSquarePaths(Vec2 size);

}  // namespace boleia::scenery
