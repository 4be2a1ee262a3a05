// Triangles kept for long and read seldom: scenery models, from which the drawn meshes are made. A
// third of the size of MeshData, with normals in bytes, no texture coordinates unless asked for,
// and 16-bit indices where they fit.
#pragma once

#include <array>

#include "engine/core/mesh_data.h"

namespace boleia {

class PackedMesh {
 public:
  PackedMesh() = default;
  // Implicit, so that a MeshData stands wherever one of these is wanted.
  PackedMesh(const MeshData& mesh);  // NOLINT(google-explicit-constructor)

  bool Empty() const { return indexCount_ == 0; }
  size_t VertexCount() const { return vertices_.size(); }
  size_t IndexCount() const { return indexCount_; }
  // Its normal is turned by no more than half a degree, and its uv is zero if they were dropped.
  Vertex VertexAt(size_t i) const;
  uint32_t IndexAt(size_t i) const { return small_.empty() ? large_[i] : small_[i]; }
  // For what is drawn untextured.
  void DropUvs() { uvs_ = {}; }
  MeshData Unpacked() const;

 private:
  struct Packed {
    Vec3 position;
    std::array<int8_t, 4> normal;
    Rgba color;
  };

  std::vector<Packed> vertices_;
  std::vector<Vec2> uvs_;
  std::vector<uint16_t> small_;
  std::vector<uint32_t> large_;
  size_t indexCount_ = 0;
};

}  // namespace boleia
