// The simplest computer driver, and something for it to chase.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class ZorvVehicleController;

// Belongs beside a vehicle's controller. Steers straight at its target and holds a speed.
class ZorvAIFollowTargetExample : public Component {
 public:
  Ref<Object> _target;  // empty: the vehicle is handed back
  float vehicleSpeedKMh = 38;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float Steer() const;
  void HoldSpeed();

  Ref<ZorvVehicleController> _AILogicComponent;
  float logicAiVerticalInput = 0;
};

// Moves its object from point to point, round and round.
class SimpleRuteExample : public Component {
 public:
  std::vector<Vec3> positions;  // in the world
  float moveSpeed = 10;         // m/s
  size_t index = 0;             // of the point being approached

  void OnFrame() override;
};

}  // namespace boleia
