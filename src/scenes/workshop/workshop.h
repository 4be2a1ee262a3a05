// The workshops of a driving scene, the mud and the wash, and the yard that lends trailers.
// docs/workshop.md describes them.
#pragma once

namespace boleia {

class JobBoard;
class Object;
struct FleetVehicle;
struct Vehicle;
struct WeatherRig;

// Comes after all of the driving screen, which it hides along with the rain and the scenery. The
// board closes the workshops during some jobs.
void AddWorkshops(const Vehicle& truck, const FleetVehicle& chosen, const WeatherRig& weather,
                  Object& scenery, JobBoard& board);

}  // namespace boleia
