/*
 * After each frame, crops the material's texture to the side's shape and swaps the vertex colours
 * if the texture has come or gone.
 */
#include "art/vehicles/skinned_paint.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace boleia {

void SkinnedPaint::OnCreate() { renderer_ = object().Require<MeshRenderer>(); }

void SkinnedPaint::Crop() const {
  Material& material = *renderer_->material;
  const Vec2 picture = material.texture->size();
  // A 4:1 picture on a 2:1 side has an excess of 2, hence tiling (0.5, 1) and offset (0.25, 0).
  const float excess = picture.x / picture.y / skinAspect_;
  material.tiling = glm::min(Vec2(1 / excess, excess), 1.0f);
  material.offset = (1.0f - material.tiling) / 2.0f;
}

void SkinnedPaint::OnAfterFrame() {
  const bool skinned = renderer_->material->texture != nullptr;
  if (skinned) Crop();
  // livery_ is filled only while covered, so its being empty doubles as the state.
  if (skinned != livery_.empty()) return;
  std::vector<Vertex>& vertices = renderer_->mesh()->Edit().vertices;
  livery_.resize(vertices.size(), kWhite);
  for (size_t i = 0; i < vertices.size(); ++i) std::swap(vertices[i].color, livery_[i]);
  if (!skinned) livery_.clear();
  if (signwriting) signwriting->SetActive(!skinned);
}

}  // namespace boleia
