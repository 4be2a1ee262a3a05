#include "scenes/vehicles/body.h"

#include <map>

#include "engine/core/data.h"
#include "engine/engine.h"

namespace boleia {
namespace {

struct ModelCache {
  std::map<std::string, VehicleModel> models;
};

}  // namespace

const VehicleModel& LoadVehicleModel(Engine& engine, const std::string& name) {
  auto& models = engine.Shared<ModelCache>().models;
  if (!models.contains(name)) {
    models.emplace(name, BuildVehicleModel(engine.LoadData("models/" + name + ".toml")));
  }
  return models.at(name);
}

}  // namespace boleia
