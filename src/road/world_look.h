// Switches of how the world looks, for the weather and the settings: the sky, the trees' shadows.
#pragma once

#include <array>

#include "engine/render/environment.h"
#include "engine/scene/component.h"

namespace boleia {

class Renderer;

class ChangeSkybox : public Component {
 public:
  Sky skybox;

  void TrocaSkybox();
};

class AtivaDesativaSombra : public Component {
 public:
  std::array<Ref<Renderer>, 4> Arvore;

  // Whatever its name says, this turns their shadows on.
  void DesativaSombra();
};

}  // namespace boleia
