// What a rigid vehicle is seen to carry. Every model is made to measure, so one description serves
// an eight-wheeler's bed, a pick-up's tub and a van's roof.
#pragma once

#include "art/kit/mesh_builder.h"
#include "art/vehicles/design.h"

namespace boleia {

// A cargo model's origin is the middle of this space's floor.
struct LoadSpace {
  Vec3 floor{0};  // in the vehicle's model
  Vec3 size{0};
  float rim = 0;  // how much further a body reaches, to enclose the bed's own walls
  Color accent;   // the vehicle's paint

  // Of the outside of a body.
  Vec3 Corner() const { return {size.x / 2 + rim, size.y, size.z / 2 + rim}; }
};
LoadSpace LoadSpaceOf(const VehicleDesign& design, const VehicleModel& model);

struct CargoModel {
  MeshBuilder mesh;
  std::vector<Inscription> inscriptions;
};

namespace cargo {

// Bodies.
void Box(CargoModel& model, const LoadSpace& space);
// Goes on the box.
void Chiller(CargoModel& model, const LoadSpace& space);
void Stakes(CargoModel& model, const LoadSpace& space);
void Bulk(CargoModel& model, const LoadSpace& space);
void Cattle(CargoModel& model, const LoadSpace& space);

// Goods, which go between the stakes.
void Produce(CargoModel& model, const LoadSpace& space);
void Tyres(CargoModel& model, const LoadSpace& space);
void Logs(CargoModel& model, const LoadSpace& space);
void Bricks(CargoModel& model, const LoadSpace& space);

}  // namespace cargo
}  // namespace boleia
