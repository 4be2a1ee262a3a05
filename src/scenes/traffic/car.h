// Makes the objects of the traffic's vehicles: body, shadow, lamps and collider.
#pragma once

#include "art/vehicles/traffic_model.h"
#include "engine/render/material.h"

namespace boleia {

class Mesh;
class Object;
class RollingWheels;
class TrafficCar;

// The meshes of each wheel of a design, from sharp to blurred, which all its cars share.
using RimLooks = std::vector<std::vector<std::shared_ptr<Mesh>>>;

class TrafficCarMaker {
 public:
  explicit TrafficCarMaker(float drawDistance);

  // Leaves the object inactive. `rims` starts empty for each design.
  TrafficCar& Make(Object& object, const VehicleDesign& design, Color paint, float mass,
                   RimLooks& rims) const;

 private:
  void AddLamps(TrafficCar& car, Object& model, const TrafficModel& meshes) const;
  void AddWheels(RollingWheels& wheels, Object& model, TrafficModel& meshes, RimLooks& rims) const;

  float drawDistance_;
  std::shared_ptr<Material> paint_, shadow_, lens_, beam_;
};

}  // namespace boleia
