#include "art/vehicles/skinned_paint.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace boleia {

void SkinnedPaint::OnCreate() { renderer_ = object().Require<MeshRenderer>(); }

void SkinnedPaint::OnAfterFrame() {
  const bool skinned = renderer_->material->texture != nullptr;
  if (skinned != livery_.empty()) return;
  std::vector<Vertex>& vertices = renderer_->mesh()->Edit().vertices;
  livery_.resize(vertices.size(), kWhite);
  for (size_t i = 0; i < vertices.size(); ++i) std::swap(vertices[i].color, livery_[i]);
  if (!skinned) livery_.clear();
}

}  // namespace boleia
