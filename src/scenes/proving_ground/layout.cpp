/*
 * Works out the heights of the land and the course of the tracks from the areas in the header.
 * LandHeight adds RampHeight to hills that begin away from the level ground and the straight.
 * CircuitPoint and DistanceToTracks share one spine and radius, so the line that is followed and
 * the asphalt that is kept clear agree.
 */
#include "scenes/proving_ground/layout.h"

#include "art/kit/noise.h"

namespace boleia::proving_ground {
namespace {

// An area without depth, and so a line: the oval is what lies 70 m from it.
constexpr Area kCircuitSpine{{-100, -190}, {100, -190}};
constexpr float kCircuitRadius = 70;

}  // namespace

// Rises from z = 96 to 12.8 m at 224, stays level to 256 and is back at 0 by 384.
float RampHeight(float z) { return 0.1f * Clamp(std::min(z - 96, 384 - z), 0, 128); }

float LandHeight(Vec2 point) {
  // Full within 8 m of the ramp's middle and gone at 56 m, which slopes its sides into the land.
  const float embankment = 1 - SmoothStep(8, 56, std::abs(point.x - kRamp.MiddleX()));
  // Negative within 32 m of the straight, where SmoothStep gives 0 and the hills vanish.
  const float clear = std::min(kLevel.DistanceTo(point), kStraight.DistanceTo(point) - 32);
  const float hills = FractalNoise(point / 260.0f, 4, 7);
  return RampHeight(point.y) * embankment + SmoothStep(0, 420, clear) * (10 + 190 * hills * hills);
}

Vec3 CircuitPoint(float metres) {
  const float straight = kCircuitSpine.max.x - kCircuitSpine.min.x, half = kCircuitLength / 2;
  // The oval is a straight and a half turn, twice, the second time mirrored through the centre. At
  // 0 m the offset is (100, 70), at 200 m (-100, 70), and the turn then ends at (-100, -70), just
  // where the mirrored half begins.
  const float along = Repeat(metres, half);
  const float turn = std::max(along - straight, 0.0f) / kCircuitRadius;
  const Vec2 offset(straight / 2 - std::min(along, straight) - kCircuitRadius * std::sin(turn),
                    kCircuitRadius * std::cos(turn));
  const float side = Repeat(metres, kCircuitLength) < half ? 1 : -1;
  return Raised(Vec2(0, kCircuitSpine.min.y) + offset * side, 0);
}

float DistanceToTracks(Vec2 point) {
  // Negative on the circuit itself, down to -6 on its centre line, while inside the other areas
  // the distance is 0.
  float nearest = std::abs(kCircuitSpine.DistanceTo(point) - kCircuitRadius) - kCircuitWidth / 2;
  for (const Area& area :
       {kSkidPad, kStraight, kRamp, kWallLane, kCircuitLink, kDirtField, kGrassField}) {
    nearest = std::min(nearest, area.DistanceTo(point));
  }
  return nearest;
}

}  // namespace boleia::proving_ground
