// What shiny surfaces reflect while it is running, in place of the sky's own colours. Of several,
// the one enabled last counts.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace boleia {

class ReflectionProbe : public Component {
 public:
  Color zenith = Color::Hex(0x5C9BE0);
  Color horizon = Color::Hex(0xE6EEF2);
  Color ground = Color::Hex(0x57533F);
  float intensity = 1;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace boleia
