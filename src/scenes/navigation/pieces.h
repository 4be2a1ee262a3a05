// The parts that AddNavigation puts together.
#pragma once

#include "engine/core/data.h"
#include "engine/render/camera.h"
#include "map/map.h"
#include "scenes/vehicles/vehicle.h"
#include "scenes/zones/zones.h"

namespace boleia::navigation {

// The land, water and roads that the minimap's camera sees.
void AddChart(Scene& scene, const Map& map, const Data& look);
// A camera that sees the chart, from a pose of MinimapCamera::Over, into a square texture.
Camera& AddChartCamera(Scene& scene, std::string name, int pixels, const Data& look);
// The camera, the truck's arrow and the picture on the screen, which is a button.
Button& AddMinimap(Object& canvas, GPS& gps, const Data& look);
// Also puts each site's icon on the minimap. Returns the dialog, hidden.
Object& AddGpsMenu(Object& canvas, GPS& gps, const Map& map, const Data& names);
// A dialog beside the menu, to which it leads.
void AddLargeMap(Object& menu, Button& opener, GPS& gps, const Map& map, const Data& look);
void AddStartScreen(Scene& scene, const Map& map, const Vehicle& truck);

}  // namespace boleia::navigation
