/*
 * Holds a mesh that may be shared or missing, and gives its bounds in the world.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace boleia {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> sharedMaterial)
    : mesh_(std::move(mesh)) {
  material = std::move(sharedMaterial);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  BoundsChanged();
}

Bounds MeshRenderer::WorldBounds() const {
  // Without a mesh, or with an empty one, there is nothing to transform.
  if (!mesh_ || mesh_->bounds().Empty()) return {};
  return mesh_->bounds().Transformed(object().Matrix());
}

}  // namespace boleia
