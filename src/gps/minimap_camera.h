// Keeps the minimap's camera over the truck's arrow, with the way ahead upwards.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class MinimapCamera : public Component {
 public:
  // An icon that looks at a camera straight above it has no way up. From very far and a little
  // behind, every icon in view has the same one.
  static constexpr float kDistance = 50000;  // m
  static constexpr float kPitch = 82;        // degrees

  Ref<Object> arrow;
  float lead = 0;  // m from the arrow to the middle of the view

  // The pose that has `point` in the middle of the view and `heading` upwards.
  static Pose Over(Vec3 point, float heading);

  void OnAfterFrame() override;
};

}  // namespace boleia
