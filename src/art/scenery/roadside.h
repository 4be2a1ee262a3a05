// What stands beside a road or in a square. Signs face +z; whatever is laid end to end runs from
// the origin along +z for kRun metres.
#pragma once

#include "art/scenery/masonry.h"

namespace boleia::scenery {

inline constexpr float kRun = 12;

// Bordered rows, each of that size, on posts that hold them `clearance` above the ground.
Model MakeRoadSign(Lettering& lettering, const std::vector<Legend>& rows, Vec2 row,
                   float clearance);
Model MakeSpeedSign(Lettering& lettering, int kmh);
// A yellow diamond.
Model MakeWarningSign(Lettering& lettering, std::string_view icon);
// These two read from both sides.
Model MakeBillboard(Lettering& lettering, const Legend& legend, std::string_view slogan);
Model MakeTotem(Lettering& lettering, const Legend& legend);
// A roofed beam over a farm's entrance.
Model MakeFarmGate(Lettering& lettering, const Legend& legend, float width);
// Parking bays down a yard's sides, and hatching along its back.
Model MakeYardMarkings(Vec2 yard);
// A town's name on a low wall.
Model MakeNameWall(Lettering& lettering, std::string_view name, Color color);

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

Model MakeBench();
Model MakeBandstand(Color accent);
Model MakeStall(Color stripe);
// Paths of black and white stone that cross a square and ring its middle.
Model MakeSquarePaths(Vec2 size);

}  // namespace boleia::scenery
