// The pieces that BuildWorld puts together.
#pragma once

#include <memory>

#include "engine/core/picture.h"
#include "map/map.h"
#include "scenes/world/works.h"

namespace boleia::world {

// Seen from above, a texel to each cell of the land.
Picture PaintLand(const Map& map);
Color LandColorAt(const Picture& land, Vec2 point);

void AddTerrain(Object& world, std::shared_ptr<const Map> map, Picture colors);
void AddWater(Object& world, const Map& map);
void AddDistantHills(Object& world, const Map& map, const Picture& colors);

void LaySurfaces(Works& works, const Map& map, const Picture& colors);
void LayMarkings(Works& works, const Map& map);
// Guard rails, bridges and quays.
void LayStructures(Works& works, const Map& map);
void LayRailway(Works& works, const Map& map);

}  // namespace boleia::world
