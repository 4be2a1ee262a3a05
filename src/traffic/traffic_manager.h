// Keeps computer-driven traffic alive around the player. While it is disabled no new cars appear;
// those that are left drive on until they are out of sight.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

// The tag of each car's one collider, and the layer that it is on.
inline constexpr char kTrafficTag[] = "TrafficCar";
inline constexpr int kTrafficLayer = 9;

class TrafficManager final : public Component {
 public:
  // Every car within the radius vanishes at once.
  void ClearArea(Vec3 centre, float radius);
  int LiveCars() const;
};

}  // namespace boleia
