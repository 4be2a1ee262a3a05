/*
 * Loads traffic.toml and fills a TrafficManager with driving habits, population limits and cars.
 * Each vehicle entry yields one car for each of its paints, all from a single maker. The
 * population is read before the maker is created, since its sight is the distance at which cars
 * are drawn. Once everything has been read, the list of cars is shuffled.
 */
#include "scenes/traffic/traffic.h"

#include "engine/core/data.h"
#include "engine/engine.h"
#include "scenes/traffic/car.h"
#include "traffic/traffic_car.h"
#include "traffic/traffic_manager.h"

namespace boleia {
namespace {

traffic::Habits ReadHabits(const Data& data) {
  return {.headway = data["headway"].Within(0.5f, 5),
          .braking = data["braking"].Within(1, 4),
          .hardestBraking = data["hardestBraking"].Within(5, 20),
          .standingGap = data["standingGap"].Within(1, 10),
          .respectfulGap = data["respectfulGap"].Within(1, 30),
          .junctionGap = data.Get<float>("junctionGap"),
          .patience = data.Get<float>("patience")};
}

traffic::Population ReadPopulation(const Data& data) {
  const auto spacing = [&](const char* kind) { return data["spacing"][kind].Within(20, 1000); };
  return {.reach = data.Get<float>("reach"),
          .sight = data.Get<float>("sight"),
          .nearest = data.Get<float>("nearest"),
          .leaving = data.Get<float>("leaving"),
          .stuckSeconds = data.Get<float>("stuckSeconds"),
          .towedSeconds = data.Get<float>("towedSeconds"),
          .spacing = {spacing("highway"), spacing("country"), spacing("street"), spacing("dirt")}};
}

void AddVehicles(TrafficManager& manager, const Data& data, const TrafficCarMaker& maker,
                 Random& random) {
  const VehicleDesign design = LoadVehicleDesign(manager.engine(), data.Get<std::string>("model"));
  const Vec2 pace = data.Get<Vec2>("pace");
  // Fresh for each entry, so its cars share wheel meshes with one another but not with another
  // design.
  RimLooks rims;
  for (const Color paint : data.Get<std::vector<Color>>("paints")) {
    Object& object =
        manager.object().AddChild("TrafficCar" + std::to_string(manager.cars.size() + 1));
    TrafficCar& car = maker.Make(object, design, paint, data["mass"].Within(500, 50000), rims);
    car.build.acceleration = data["acceleration"].Within(0.5f, 5);
    // Drawn for each car, so two cars of one entry can differ in pace.
    car.build.pace = random.Range(pace.x, pace.y);
    manager.cars.push_back(car);
  }
}

}  // namespace

TrafficManager& AddTraffic(Scene& scene) {
  const Data file = scene.engine().LoadData("traffic.toml");
  TrafficManager& manager = scene.Add("Traffic").Add<TrafficManager>();
  manager.habits = ReadHabits(file["habits"]);
  manager.population = ReadPopulation(file["population"]);
  const TrafficCarMaker maker(manager.population.sight);
  Random random;
  for (const Data& vehicle : file.Items("vehicle")) AddVehicles(manager, vehicle, maker, random);
  // Has to follow all the reads above, or keys still to be read would count as unread.
  file.RejectUnread();
  // Cars are placed in this order, so mix the kinds.
  for (int i = std::ssize(manager.cars) - 1; i > 0; --i) {
    std::swap(manager.cars[i], manager.cars[random.Int(0, i + 1)]);
  }
  return manager;
}

}  // namespace boleia
