/*
 * Keeps triangle data along with a record of what changed since it was sent, either everything or
 * a range of vertices and indices.
 */
#include "engine/render/mesh.h"

namespace boleia {

Mesh::Mesh(MeshData data, Usage usage) : data_(std::move(data)), usage_(usage) {}

const Bounds& Mesh::bounds() const {
  if (boundsStale_) bounds_ = data_.ComputeBounds();
  boundsStale_ = false;
  return bounds_;
}

MeshData& Mesh::Edit() {
  // Finish the changes before calling bounds(), which caches what it finds.
  ++version_;
  allChanged_ = boundsStale_ = true;
  uploadedTriangles_ = 0;
  return data_;
}

void Mesh::SetVertex(size_t index, const Vertex& vertex) {
  data_.vertices.at(index) = vertex;
  changedVertices_.Add(index, 1);
  bounds_.Add(vertex.position);
  ++version_;
}

void Mesh::SetTriangle(size_t triangle, uint32_t a, uint32_t b, uint32_t c) {
  const size_t first = triangle * 3;
  // The highest index is checked first, so a bad triangle throws with nothing written.
  data_.indices.at(first + 2) = c;
  data_.indices[first + 1] = b;
  data_.indices[first] = a;
  changedIndices_.Add(first, 3);
  ++version_;
}

void Mesh::Changed::Add(size_t first, size_t count) {
  // One range covers all: vertices 3 and 10 give 3 to 11, end excluded.
  begin = std::min(begin, first);
  end = std::max(end, first + count);
}

}  // namespace boleia
