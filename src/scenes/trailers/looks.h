// What is seen of a trailer. Meshes are made when their object is first shown.
#pragma once

#include <span>

#include "art/trailers/trailer_model.h"
#include "scenes/trailers/trailers.h"

namespace boleia {

// From a trailer's root to the origin of its model.
inline constexpr Vec3 kToGround{0, -TrailerDesign::kKingpin, 0};

// Read on first use, and kept as long as the engine.
const TrailerDesign& DesignOf(Engine& engine, const std::string& kind);
// A root at the kingpin with chassis, legs, bodywork and load, and the child "Wheels": left then
// right, axle by axle.
Trailer AddTrailerLooks(Scene& scene, const std::string& kind, std::string name,
                        const Pose& ground);
// `towed` is the trailer itself, or the front half of its B-train.
void AddTrailerLamps(const Trailer& trailer, const std::string& kind, Object& towed);

}  // namespace boleia
