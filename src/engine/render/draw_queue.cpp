/*
 * Picks what a view can see and puts it in drawing order. The constructor culls the world's
 * entries; KeepShadowCasters and DropLostIn may thin them out further, reading materials from the
 * renderers because the items have none yet. Prepare comes last: it fills in material, mesh and
 * matrix, sorts, and counts the opaque items, a count that a later removal would make wrong.
 */
#include "engine/render/draw_queue.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace boleia {
namespace {

// Tells apart the opaque materials that are drawn with different shaders. The driver sets itself
// up anew for each change of shader, which cost more than drawing them from near to far saved.
int WayOf(const Material& material) {
  // One value for all, so that only distance decides between transparent items of equal order and
  // offset.
  if (IsTransparent(material.shader)) return 0;
  // Two low bits are left for the maps: shader 3 with a texture but no colour map gives 12 + 2 + 0
  // = 14.
  return static_cast<int>(material.shader) * 4 + (material.texture != nullptr) * 2 +
         (material.colorMap != nullptr);
}

// Decals go first in both lists: they hide the ground under them, and lie under smoke and glass.
auto SortKey(const DrawItem& item) {
  const Material& material = *item.material;
  const bool transparent = IsTransparent(material.shader);
  // False sorts before true, so the opaque come first, and so do materials with a depth offset.
  return std::tuple(transparent, material.order, material.depthOffset == 0,
                    transparent ? material.depthOffset : -material.depthOffset, WayOf(material),
                    transparent ? -item.distance : item.distance);
}

bool Shows(const Material& material, const Texture* target) {
  // OpenGL leaves it undefined to read a texture while drawing into it.
  return target && (material.texture.get() == target || material.reflectionTexture.get() == target);
}

}  // namespace

DrawQueue::DrawQueue(RenderWorld& world, const View& view, const Frustum& frustum) : view_(view) {
  world.Refresh();
  const Vec3 eye = view.eye.position;
  for (const RenderWorld::Entry& entry : world.Entries()) {
    // A detail of 0.5 makes 100 m count as 200. Near is inclusive and far exclusive, so of two
    // ranges that meet, exactly one holds at the border.
    const float range = Distance(eye, entry.rangePoint) / view.detail;
    if (range < entry.near || range >= entry.far || entry.halfSize.x < 0) continue;
    if (!frustum.Touches(entry.centre, entry.halfSize)) continue;
    const float distance = DistanceToBox(eye, entry.centre, entry.halfSize);
    const float left = entry.drawDistance * view.detail - distance;
    if (left < 0) continue;
    // The smallest radius is per metre of distance: at 0.01, anything under 2 m is dropped 200 m
    // away.
    if (Length(entry.halfSize) < distance * view.smallestRadius) continue;
    if (!(view.camera.layers & LayerBit(entry.renderer->object().layer))) continue;
    const float fading = entry.fading * view.detail;
    // With 5 m left of a 20 m fade this gives 0.25. A fade of 0 never reaches the division, as
    // `left` is not negative here.
    const float fade = left < fading ? left / fading : 1;
    items_.push_back({entry.renderer, entry.centre, entry.halfSize, distance, fade});
  }
}

void DrawQueue::Announce(Camera& camera, int64_t frame) {
  for (const DrawItem& item : items_) {
    Renderer& renderer = *item.renderer;
    renderer.seenInFrame_ = frame;
    if (!renderer.willRender.Empty()) renderer.Guarded([&] { renderer.willRender(camera); });
  }
}

void DrawQueue::KeepShadowCasters() {
  std::erase_if(items_, [](const DrawItem& item) {
    const Material* material = item.renderer->material.get();
    return !item.renderer->castShadows || !material || IsTransparent(material->shader) ||
           material->depthOffset > 0 || material->shader == Shader::Ground ||
           material->shader == Shader::Water;
  });
}

void DrawQueue::DropLostIn(const Fog& fog) {
  constexpr float kLost = 4.6f;  // a hundredth shows through
  if (!fog.enabled || view_.camera.orthographic) return;
  // Distance is still to the box's nearest side here; Prepare changes it to the centre for
  // transparent items. At a density of 0.0009 and a scale of 1, items go beyond about 5,100 m.
  std::erase_if(items_, [&](const DrawItem& item) {
    const Material* material = item.renderer->material.get();
    return material && item.distance * fog.density * material->fogScale > kLost;
  });
}

void DrawQueue::Prepare() {
  for (DrawItem& item : items_) {
    Renderer& renderer = *item.renderer;
    item.material = renderer.material.get();
    // Items skipped here keep a null mesh and are erased below.
    if (!item.material || Shows(*item.material, view_.camera.target.get())) continue;
    const Renderer::Shape shape = renderer.ShapeFor(view_.eye);
    item.mesh = shape.mesh;
    item.model = view_.FromEye(shape.inWorldSpace ? Mat4(1) : renderer.object().Matrix());
    if (IsTransparent(item.material->shader)) {
      item.distance = Distance(view_.eye.position, item.centre);
    } else {
      // Fading works on opacity, so opaque items stay whole until they are dropped.
      item.fade = 1;
    }
  }
  std::erase_if(items_, [](const DrawItem& item) { return !item.mesh; });
  // Stable, so items with equal keys keep the order of the world's entries.
  std::ranges::stable_sort(items_, {}, SortKey);
  opaque_ = std::ranges::count_if(
      items_, [](const DrawItem& item) { return !IsTransparent(item.material->shader); });
}

}  // namespace boleia
