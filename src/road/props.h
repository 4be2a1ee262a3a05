// Small things that move by themselves.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace boleia {

class Renderer;
class Texture;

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

// Its object's image blazes up each time it is shown, and fades.
class Flash : public Component {
 public:
  void OnEnable() override;
  void OnFrame() override;
};

// A bus's destination sign, which shows its textures in turn.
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
