/*
 * Registers one scene for each vehicle of the fleet and builds it when it is loaded. All of them
 * share the same steps and differ only in the chosen vehicle. The truck is made early, because
 * nearly everything after it takes the truck as an argument.
 */
#include "scenes/drive/drive.h"

#include "engine/engine.h"
#include "map/map.h"
#include "scenes/cab/cab.h"
#include "scenes/controls/controls.h"
#include "scenes/economy/economy.h"
#include "scenes/freight/freight.h"
#include "scenes/navigation/navigation.h"
#include "scenes/road/road.h"
#include "scenes/scenery/scenery.h"
#include "scenes/traffic/traffic.h"
#include "scenes/ui/kit.h"
#include "scenes/vehicles/fleet.h"
#include "scenes/vehicles/vehicle.h"
#include "scenes/weather/weather.h"
#include "scenes/workshop/workshop.h"
#include "scenes/world/world.h"

namespace boleia {
namespace {

// The order follows the arguments: weather and settings exist before the cab, and scenery and the
// job board before the workshops.
void BuildDrive(Scene& scene, const FleetVehicle& chosen) {
  const Map& map = scene.engine().Shared<Map>();
  BuildWorld(scene);
  scene.loadProgress(0.4f);
  Object& scenery = AddScenery(scene, map);
  scene.loadProgress(0.6f);
  const Vehicle truck = AddVehicle(scene, chosen.kind, "Truck", map.FindStart("Garagem").pose);
  const WeatherRig weather = AddWeather(scene, truck);
  const SettingsPanel settings = AddSettings(scene, &AddDrivingControls(scene, truck.root->name));
  // Has to come before AddFreight, whose board builder looks up "MoneyUI" by name and throws if
  // there is none.
  AddMoney(AddCanvas(scene, "CanvasDinheiro"));
  AddAdverts(scene, WithBanner::Yes);
  AddNavigation(scene, truck);
  AddTraffic(scene);
  AddTrafficSwitch(settings.game, truck);
  AddRoadLife(scene, truck, chosen.kind);
  scene.loadProgress(0.8f);
  JobBoard& board = AddFreight(truck, chosen);
  AddWorkshops(truck, chosen, weather, scenery, board);
  AddCab(truck, chosen.kind, weather, settings);
}

}  // namespace

void RegisterDriveScenes(Engine& engine) {
  for (const FleetVehicle& vehicle : LoadFleet(engine)) {
    // The builder runs later and holds a reference to `vehicle`, so the fleet's list must outlive
    // this loop.
    engine.scene.Register("drive-" + std::to_string(vehicle.number),
                          [&vehicle](Scene& scene) { BuildDrive(scene, vehicle); });
  }
}

}  // namespace boleia
