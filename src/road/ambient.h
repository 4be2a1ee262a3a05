// Scenery that changes by itself: flowing and flickering surfaces, chance props, switches.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/environment.h"
#include "engine/scene/component.h"

namespace boleia {

class Image;
class MeshRenderer;
class Renderer;
class Texture;

// Scrolls a texture.
class AguaMove : public Component {
 public:
  int materialIndex = 0;           // a material to a renderer: which of the object's
  Vec2 uvAnimationRate{0.05f, 0};  // a second

  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  Vec2 uvOffset{0};
  Ref<MeshRenderer> Rend;
};

class AguaMove1 : public AguaMove {};

// A flipbook, in step with the game's clock.
class TextureVideo : public Component {
 public:
  std::vector<std::shared_ptr<Texture>> frames;
  float framesPerSecond = 10;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<MeshRenderer> meshRenderer;
};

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

// A prop that is there only in some runs.
class Acidente : public Component {
 public:
  int chanceDeAparecerEm100 = 10;  // it stays if a draw of 0..99 is no more than this

  void OnCreate() override;
};

class RandomTest : public Acidente {};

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

// Draws its active descendants as one mesh. That is in world space: keep the object at the origin.
class MeshCombine : public Component {
 public:
  void OnFirstFrame() override;
};

// Labels; they do nothing.
class Terra : public Component {};
class CalculandoRota : public Component {};
class Multa_Semaforo : public Component {};
class dontCache : public Component {};

}  // namespace boleia
