#include "engine/render/graphics.h"

#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"

namespace boleia {

struct Graphics::Backend {};

Graphics::Graphics(Engine& engine)
    : engine_(engine),
      levels_(engine.LoadData("quality.toml").As<QualityLevels>()),
      world_(std::make_unique<RenderWorld>()) {
  SetQualityLevel(levels_.initial);
  engine.scene.unloaded.Add([this] {
    environment = {};
    warm_ = false;
  });
}

Graphics::~Graphics() = default;

void Graphics::SetQualityLevel(int level) {
  level_ = std::clamp(level, 0, static_cast<int>(Levels().size()) - 1);
  quality = Levels()[level_];
}

Camera* Graphics::MainCamera() const {
  Camera* main = nullptr;
  for (Camera* camera : world_->cameras) {
    if (camera->target || camera->viewport != Viewport{}) continue;
    if (!main || camera->depth >= main->depth) main = camera;
  }
  return main;
}

void Graphics::Request(Camera&) {}

void Graphics::DrawScene() {}

}  // namespace boleia
