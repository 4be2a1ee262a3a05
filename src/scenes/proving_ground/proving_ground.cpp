/*
 * Builds the proving ground piece by piece, with the settings restored first and the test car
 * after the vehicles, as it requires.
 */
#include "scenes/proving_ground/proving_ground.h"

#include "engine/scene/scene.h"
#include "scenes/proving_ground/grounds.h"
#include "scenes/settings/settings.h"

namespace boleia {

void BuildProvingGround(Scene& scene) {
  RestoreSettings(scene);
  proving_ground::AddLand(scene);
  proving_ground::AddTracks(scene);
  proving_ground::AddScenery(scene);
  proving_ground::AddVehicles(scene);
  proving_ground::AddShowcase(scene);
  proving_ground::AddTestCar(scene);
}

}  // namespace boleia
