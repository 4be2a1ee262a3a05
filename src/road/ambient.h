// Scenery that changes by itself: flowing and flickering surfaces, chance props, merged meshes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class MeshRenderer;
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

// A prop that is there only in some runs.
class Acidente : public Component {
 public:
  int chanceDeAparecerEm100 = 10;  // it stays if a draw of 0..99 is no more than this

  void OnCreate() override;
};

class RandomTest : public Acidente {};

// Draws its active descendants as one mesh. That is in world space: keep the object at the origin.
class MeshCombine : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace boleia
