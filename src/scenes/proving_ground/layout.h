// Where things lie on the proving ground. Metres; the level ground is at height 0, and the ramp's
// breaks fall on the terrain's 16 m grid.
#pragma once

#include "engine/core/math.h"

namespace boleia::proving_ground {

struct Area {
  Vec2 min, max;

  // 0 inside.
  float DistanceTo(Vec2 point) const { return Distance(point, glm::clamp(point, min, max)); }
  float MiddleX() const { return (min.x + max.x) / 2; }
};

inline constexpr Area kLand{{-768, -768}, {768, 2816}};
inline constexpr Area kLevel{{-256, -320}, {256, 416}};
inline constexpr Area kSkidPad{{-96, -64}, {72, 64}};
inline constexpr Area kStraight{{-5, 64}, {5, 2304}};
inline constexpr Area kRamp{{-94, 64}, {-82, 400}};
inline constexpr Area kWallLane{{50, 64}, {62, 200}};
inline constexpr Area kPaddock{{-72, 74}, {44, 96}};
inline constexpr Area kCircuitLink{{-6, -114}, {6, -64}};
inline constexpr Area kDirtField{{104, -64}, {232, 208}};
inline constexpr Area kGrassField{{-250, -64}, {-150, 208}};
inline constexpr float kCircuitWidth = 12;
inline constexpr float kCircuitLength = 400 + 140 * kPi;

// Up at 10%, level, and down again.
float RampHeight(float z);
float LandHeight(Vec2 point);
// On the centre line of the oval, so many metres round it, anticlockwise.
Vec3 CircuitPoint(float metres);
// To the nearest asphalt, dirt or grass that is meant to be driven on.
float DistanceToTracks(Vec2 point);

}  // namespace boleia::proving_ground
