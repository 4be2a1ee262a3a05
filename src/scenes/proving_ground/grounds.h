// The parts of the proving ground.
#pragma once

namespace boleia {

class Scene;

namespace proving_ground {

// The terrain, with grass and dirt.
void AddLand(Scene& scene);
// The asphalt with its markings, the wall, and the markers that name each place.
void AddTracks(Scene& scene);
// The paddock, trees and bushes, clear of the tracks.
void AddScenery(Scene& scene);
// The player's truck, the parked vehicles, and one that the computer drives round the circuit.
void AddVehicles(Scene& scene);
// Two of those: a tractor before a trailer that it can hitch, and a rig that can be loaded.
void AddHitchingRig(Scene& scene);
void AddBallastedRig(Scene& scene);
// The sun, the street lamps, and the help panel with its switch between day and night.
void AddShowcase(Scene& scene);
// After the vehicles.
void AddTestCar(Scene& scene);

}  // namespace proving_ground
}  // namespace boleia
