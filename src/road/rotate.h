// A spinning object, such as a zone's badge.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class Renderer;

// Spins its object about its own z axis.
class Rotate : public Component {
 public:
  float speed = 50;  // degrees a second

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<Renderer> look_;
  float owed_ = 0;  // degrees, while out of sight
};

}  // namespace boleia
