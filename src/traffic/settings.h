// How traffic drives and where it lives; data/traffic.toml explains each value.
#pragma once

#include <array>

namespace boleia::traffic {

struct Habits {
  float headway = 0;  // s
  float braking = 0;  // m/s², in comfort
  float hardestBraking = 0;
  float standingGap = 0;    // m, behind another car
  float respectfulGap = 0;  // m, behind anything else
  float junctionGap = 0;    // s
  float patience = 0;       // s
};

struct Population {
  float reach = 0;  // m
  float sight = 0;
  float nearest = 0;
  float leaving = 0;
  float stuckSeconds = 0;
  float towedSeconds = 0;
  std::array<float, 4> spacing{};  // m, by RoadKind
};

// Of one vehicle.
struct Build {
  float length = 0;
  float width = 0;
  float acceleration = 0;  // m/s²
  float pace = 1;          // share of the speed that the road allows

  // It needs more than its lane to turn.
  bool Long() const { return length > 6.5f; }
};

}  // namespace boleia::traffic
