// A bus's destination sign, which shows its textures in turn.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace boleia {

class Renderer;
class Texture;

class TrocaItinerario : public Component {
 public:
  std::vector<std::shared_ptr<Texture>> textures;
  float changeInterval = 2.33f;  // s
  Ref<Renderer> rend;
  bool Acender = true;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace boleia
