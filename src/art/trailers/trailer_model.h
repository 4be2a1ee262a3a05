// Semi-trailers, as read from data/trailers and as seen. The origin is on the ground under the
// kingpin, and z is forward.
#pragma once

#include "art/vehicles/design.h"

namespace boleia {

enum class TrailerBody {
  Box,
  Reefer,
  Bulk,
  Log,
  Tipper,
  Cattle,
  Cement,
  Fuel,
  Lowboy,
  Cane,
  Pipe,
  Coil
};

struct TrailerDesign {
  static constexpr float kKingpin = 1.2f;  // its height
  static constexpr float kNose = 0.9f;
  static constexpr float kLegs = -2.75f;  // out of the way of any tractor's tail
  static constexpr float kHalf = 1.28f;
  static constexpr float kTrack = 1.9f;

  TrailerBody body = TrailerBody::Box;
  // Axles, wheels, tail, colours, plate and motto: what it has in common with a truck.
  VehicleDesign gear;
  float bodyTail = 0;  // z; ahead of the tail where a second trailer rests on this one
  float top = 0;       // of the bodywork or the load
  std::string owner, trade;

  float mass = 0;        // kg, loaded
  float massHeight = 0;  // of its centre
  std::string follower;  // the kind that it pulls in turn

  float LastAxle() const { return gear.axles.back(); }
  float Bogie() const { return (gear.axles.front() + LastAxle()) / 2; }
};

// Of the three parts only the meshes, lamps, inscriptions and the chassis's axles are filled.
struct TrailerModel {
  VehicleModel chassis, bodywork, load;
  MeshData legsDown, legsUp;
};

// From data/trailers/KIND.toml.
TrailerDesign LoadTrailerDesign(const Engine& engine, const std::string& kind);
TrailerModel BuildTrailerModel(const TrailerDesign& design);

}  // namespace boleia
