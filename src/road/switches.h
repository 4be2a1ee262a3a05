// Switches of one thing each: an object, the door's picture, the sky, the shadows of trees.
#pragma once

#include <array>
#include "engine/render/environment.h"
#include "engine/scene/component.h"

namespace boleia {

class Image;
class Renderer;

// The second shows while the first does not.
class DesativarObject : public Component {
 public:
  Ref<Object> Objeto1, Objeto2;

  void OnFrame() override;
};

// Swaps the pictures of the door when its key is let go.
class DesativarPorta : public Component {
 public:
  Ref<Image> PortaAberta, PortaFechada;

  void OnFrame() override;
};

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
