// Makes the objects of the traffic's vehicles: body, shadow, lamps and collider.
#pragma once

#include "art/vehicles/traffic_model.h"
#include "engine/render/material.h"

namespace boleia {

class Object;
class RollingWheels;
class TrafficCar;

class TrafficCarMaker {
 public:
  explicit TrafficCarMaker(float drawDistance);

  // Leaves the object inactive.
  TrafficCar& Make(Object& object, const VehicleDesign& design, Color paint, float mass) const;

 private:
  void AddLamps(TrafficCar& car, Object& model, const TrafficModel& meshes) const;
  void AddWheels(RollingWheels& wheels, Object& model, TrafficModel& meshes) const;

  float drawDistance_;
  std::shared_ptr<Material> paint_, shadow_, lens_, beam_;
};

}  // namespace boleia
