// Finding one's way in a driving scene: the guidance, the minimap, the GPS menu and the choice of a
// starting place. docs/navigation.md describes them.
#pragma once

#include "scenes/vehicles/vehicle.h"

namespace boleia {

class GPS;
struct Site;

// After BuildWorld, whose markers are the menu's destinations.
GPS& AddNavigation(Scene& scene, const Vehicle& truck);
// Puts a site that gives freight under "Empresas" in the GPS menu, once.
void ListCompany(Scene& scene, const Site& site);

}  // namespace boleia
