// The ground of the driving scenes: land, water, roads, yards and railway, all from the Map.
#pragma once

#include "engine/core/math.h"

namespace boleia {

class Object;
class Scene;

// Also leaves a marker for each place: "SiteHospital" at the yard's stop, "StartMarimba" in the
// lane.
void BuildWorld(Scene& scene);

// Unseen walls round a rectangle of the map, so that nothing drives off the edge of the land.
void AddLimits(Object& parent, Vec2 min, Vec2 max);

}  // namespace boleia
