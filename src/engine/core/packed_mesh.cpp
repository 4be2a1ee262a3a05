/*
 * Packs a mesh once, in the constructor, and rebuilds full vertices on demand, singly or all
 * together, keeping texture coordinates only if some vertex has a nonzero one.
 */
#include "engine/core/packed_mesh.h"

#include <limits>

namespace boleia {
namespace {

constexpr float kUnit = 127;

// Clamped first, so the byte cannot overflow: 0.5 becomes 64, and 2 becomes 127.
int8_t ToByte(float value) { return static_cast<int8_t>(std::lround(Clamp(value, -1, 1) * kUnit)); }

}  // namespace

PackedMesh::PackedMesh(const MeshData& mesh) : indexCount_(mesh.indices.size()) {
  vertices_.reserve(mesh.vertices.size());
  bool textured = false;
  for (const Vertex& v : mesh.vertices) {
    vertices_.push_back(
        {v.position, {ToByte(v.normal.x), ToByte(v.normal.y), ToByte(v.normal.z), 0}, v.color});
    textured |= v.uv != Vec2(0);
  }
  if (textured) {
    uvs_.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) uvs_.push_back(v.uv);
  }
  // 65535 vertices still use 16 bits, as their highest index is 65534; one more vertex switches to
  // 32.
  if (mesh.vertices.size() > std::numeric_limits<uint16_t>::max()) {
    large_ = mesh.indices;
  } else {
    small_.assign(mesh.indices.begin(), mesh.indices.end());
  }
}

Vertex PackedMesh::VertexAt(size_t i) const {
  const Packed& v = vertices_[i];
  const Vec3 normal = Vec3(v.normal[0], v.normal[1], v.normal[2]) / kUnit;
  // Rounding leaves the length slightly off one, so it is restored; a normal packed as zero comes
  // back as kUp.
  const float length = Length(normal);
  return {v.position, length > 0 ? normal / length : kUp, uvs_.empty() ? Vec2(0) : uvs_[i],
          v.color};
}

MeshData PackedMesh::Unpacked() const {
  MeshData mesh;
  mesh.vertices.reserve(VertexCount());
  for (size_t i = 0; i < VertexCount(); ++i) mesh.vertices.push_back(VertexAt(i));
  mesh.indices.reserve(IndexCount());
  for (size_t i = 0; i < IndexCount(); ++i) mesh.indices.push_back(IndexAt(i));
  return mesh;
}

}  // namespace boleia
