// Puts a vehicle's model into a scene, for driving or for show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/vehicles/vehicle_model.h"

namespace boleia {

class Engine;
class Object;

// The model of data/models/NAME.toml, built on first use and kept as long as the engine.
const VehicleModel& LoadVehicleModel(Engine& engine, const std::string& name);

// The objects that AddVehicleBody made. Each that shows something has one MeshRenderer, with a
// material that no other vehicle shares.
struct VehicleBody {
  struct Arm {
    Object *upper, *fore, *hand;  // each the child of the one before
  };

  const VehicleModel* model;
  Object* root;  // "Body": the parent of all but the wheels
  // While the material of `paint` has a texture, that is seen in place of the livery.
  Object *paint, *trim, *chrome, *glass, *interior, *shadow, *lettering;
  std::array<Object*, kLampCount> lamps;  // by Lamp; unlit until their material is given emission
  // These rest at no local rotation under a parent that holds the pivot: turn them about z.
  Object *steeringWheel, *speedNeedle, *rpmNeedle, *fuelNeedle;
  std::vector<Object*> wipers;
  std::array<Object*, 2> mirrors;
  Object* driver;  // the parent of the head and arms
  Object* driverHead;
  std::array<Arm, 2> arms;
  std::vector<Object*> wheels;  // children of the vehicle: left then right, axle by axle
};

// The paint, trim, chrome, shadow and lettering of a model that is no more than that.
void AddPlainModel(Object& parent, const VehicleModel& model);

VehicleBody AddVehicleBody(Object& vehicle, const std::string& modelName);
// A child that shows the words from up to `range` metres away.
Object* AddLettering(Object& parent, std::string name, const std::vector<Inscription>& inscriptions,
                     float range);
// Lit as the dials are, and seen from as near as their needles.
Object* AddDialLettering(Object& parent, std::string name,
                         const std::vector<Inscription>& inscriptions);

}  // namespace boleia
