/*
 * Measures, shades and merges indexed triangle meshes. Every three indices form a triangle, and
 * one or two left over at the end are ignored.
 */
#include "engine/core/mesh_data.h"

#include <glm/matrix.hpp>

namespace boleia {

Bounds MeshData::ComputeBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

void MeshData::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    // The cross product is twice the triangle's area long, so large triangles count for more in a
    // shared vertex's normal.
    const Vec3 weighted = Cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += weighted;
  }
  for (Vertex& vertex : vertices) {
    const float length = Length(vertex.normal);
    vertex.normal = length > 0 ? vertex.normal / length : kUp;
  }
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const glm::mat3 linear(transform);
  // The inverse transpose keeps normals perpendicular to their surface when the scale differs
  // between axes.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  const auto first = static_cast<uint32_t>(vertices.size());
  for (Vertex vertex : other.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = Normalized(forNormals * vertex.normal);
    vertices.push_back(vertex);
  }
  // A mirroring transform reverses the winding, so the last two corners are swapped, 0, 2, 1, to
  // keep the faces turned the same way.
  const size_t second = glm::determinant(linear) < 0 ? 2 : 1;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    for (size_t corner : {size_t{0}, second, 3 - second}) {
      indices.push_back(first + other.indices[i + corner]);
    }
  }
}

}  // namespace boleia
