/*
 * Keeps one packed entry of culling data for each enabled renderer and reads again just those that
 * are out of date. A renderer's slot_ is its index here, so removing and marking need no search,
 * but the entries keep no lasting order.
 */
#include "engine/render/render_world.h"

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace boleia {

void RenderWorld::Add(Renderer& renderer) {
  renderer.slot_ = static_cast<int>(entries_.size());
  entries_.push_back({.renderer = &renderer});
}

void RenderWorld::Remove(Renderer& renderer) {
  // The last entry fills the gap: of four, removing slot 1 moves slot 3 there. If the last is
  // removed itself, these lines copy it onto itself, and the -1 must be written after them.
  entries_.back().renderer->slot_ = renderer.slot_;
  entries_[renderer.slot_] = entries_.back();
  entries_.pop_back();
  renderer.slot_ = -1;
}

void RenderWorld::MarkStale(const Renderer& renderer) { entries_[renderer.slot_].stale = true; }

void RenderWorld::Refresh() {
  for (Entry& entry : entries_) {
    // A changed mesh shows by its version, without anyone marking the entry.
    if (!entry.stale && (!entry.mesh || entry.mesh->Version() == entry.meshVersion)) continue;
    const Renderer& renderer = *entry.renderer;
    const Bounds bounds = renderer.WorldBounds();
    const Mesh* mesh = renderer.WatchedMesh();
    entry = {.centre = bounds.Empty() ? Vec3(0) : bounds.Centre(),
             .halfSize = bounds.Empty() ? Vec3(-1) : bounds.Extent() * 0.5f,
             .rangePoint = renderer.object().TransformPoint(renderer.rangePoint_),
             .near = renderer.near_,
             .far = renderer.far_,
             .drawDistance = renderer.drawDistance_,
             .fading = renderer.fading_,
             .renderer = entry.renderer,
             .mesh = mesh,
             .meshVersion = mesh ? mesh->Version() : 0,
             .stale = false};
  }
}

}  // namespace boleia
