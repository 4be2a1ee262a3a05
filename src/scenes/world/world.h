// The ground of the driving scenes: land, water, roads, yards and railway, all from the Map.
#pragma once

namespace boleia {

class Scene;

// Also leaves a marker for each place: "SiteHospital" at the yard's stop, "StartMarimba" in the
// lane.
void BuildWorld(Scene& scene);

}  // namespace boleia
