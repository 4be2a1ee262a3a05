// A line across the road that traffic waits at for as long as the component is running: put one
// on an object that is active while a barrier is down or a train is near.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace boleia {

// It holds the cars that drive the way the object faces. One that is too near to stop drives on.
class TrafficStop final : public Component {
 public:
  float width = 4;  // metres, along the object's x and centred on it

  void OnEnable() override;
  void OnDisable() override;
};

// Those that are running: `engine.Shared<TrafficStops>()`.
struct TrafficStops {
  std::vector<const TrafficStop*> all;
};

}  // namespace boleia
