// A design made cheaply, for traffic and parked vehicles: a few hundred triangles in one mesh, with
// opaque windows. Its space is that of a VehicleModel.
//
//   BuildTrafficModel(LoadVehicleDesign(engine, "hatchback"), paint)
//
// Any design will do. "hatchback", "car", "pickup", "van", "coach", "courier" (a box truck) and
// "bonneted" (under a tarpaulin) make a good mix.
#pragma once

#include "art/vehicles/design.h"
#include "art/vehicles/vehicle_model.h"
#include "art/vehicles/wheels.h"

namespace boleia {

// One steered wheel, or the pair on an axle that is not steered.
struct TrafficWheel {
  MeshData mesh;                  // centred on the hub, turning about x
  std::vector<MeshData> blurred;  // the same by kRimBlurs
  Vec3 hub;
  bool steered = false;
};

struct TrafficModel {
  static constexpr int kSlots = 4;   // round each wheel
  MeshData body;                     // with its lamps dark and its wheels standing still
  MeshData shell;                    // the same without the wheels
  std::vector<TrafficWheel> wheels;  // from the front
  // By Lamp: bright lenses that lie just over the body's, to be drawn unlit while they are on.
  std::array<LampGroup, kLampCount> lamps;
  MeshData shadow;
  Bounds bounds;

  const LampGroup& Lamps(Lamp lamp) const { return lamps[static_cast<size_t>(lamp)]; }
};

TrafficModel BuildTrafficModel(const VehicleDesign& design, Color paint);

}  // namespace boleia
