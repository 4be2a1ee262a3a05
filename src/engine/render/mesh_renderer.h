// Draws one mesh with one material at its object: object.Add<MeshRenderer>(mesh, material).
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace boleia {

class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh = {}, std::shared_ptr<Material> material = {});

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh);
  Bounds WorldBounds() const override;

 private:
  Shape ShapeFor(const Pose&) override { return {mesh_.get()}; }
  const Mesh* WatchedMesh() const override { return mesh_.get(); }

  std::shared_ptr<Mesh> mesh_;
};

}  // namespace boleia
