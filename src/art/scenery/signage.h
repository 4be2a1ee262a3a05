// Signs that stand by themselves. They face +z.
#pragma once

#include "art/scenery/masonry.h"

namespace boleia::scenery {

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
// A town's name on a low wall.
Model MakeNameWall(Lettering& lettering, std::string_view name, Color color);

}  // namespace boleia::scenery
