/*
 * Enters a renderer in the render world while it is enabled, and marks its entry stale when a
 * setting that is copied there changes.
 */
#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_world.h"

namespace boleia {

Material& Renderer::OwnMaterial() {
  // The weak pointer recalls the copy made here without keeping it alive. Once another material is
  // assigned the two differ, and that one is copied in its turn.
  if (!material || ownMaterial_.lock() != material) {
    material = MakeMaterial(material ? *material : Material{});
    ownMaterial_ = material;
  }
  return *material;
}

bool Renderer::OutOfSight(float margin) const {
  const Graphics& graphics = engine().graphics;
  const Camera* camera = graphics.MainCamera();
  if (!camera || drawDistance_ == kInfinity) return false;
  // The margin isn't scaled: a draw distance of 100 at scales 1 and 0.5 with a margin of 10 gives
  // 60.
  const float sight =
      drawDistance_ * camera->detailScale * graphics.quality.detailDistance + margin;
  return LengthSquared(camera->object().Position() - object().Position()) > sight * sight;
}

bool Renderer::WasVisible() const { return seenInFrame_ == engine().graphics.world().frame; }

void Renderer::SetVisibleRange(float near, float far, Vec3 localPoint) {
  near_ = near;
  far_ = far;
  rangePoint_ = localPoint;
  BoundsChanged();
}

void Renderer::SetDrawDistance(float metres, float fading) {
  drawDistance_ = metres;
  fading_ = fading;
  BoundsChanged();
}

void Renderer::OnEnable() { engine().graphics.world().Add(*this); }

void Renderer::OnDisable() { engine().graphics.world().Remove(*this); }

void Renderer::BoundsChanged() {
  // Without a slot there is nothing to mark; Add's new entry starts stale and picks up earlier
  // changes.
  if (slot_ >= 0) engine().graphics.world().MarkStale(*this);
}

}  // namespace boleia
