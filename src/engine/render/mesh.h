// Triangles to draw. A mesh reaches the graphics card when it is first drawn and leaves it with its
// last shared_ptr.
#pragma once

#include <memory>

#include "engine/core/mesh_data.h"

namespace boleia {

struct GlMesh;

class Mesh {
 public:
  // DrawOnly gives up its data once uploaded: for scenery that nothing reads or changes again.
  enum class Usage { Editable, DrawOnly };

  explicit Mesh(MeshData data = {}, Usage usage = Usage::Editable);

  const MeshData& data() const { return data_; }
  size_t TriangleCount() const {
    return data_.Empty() ? uploadedTriangles_ : data_.TriangleCount();
  }
  const Bounds& bounds() const;

  // Change anything through the result, before the next frame is drawn.
  MeshData& Edit();
  // These send only what they touch. The bounds grow to hold the vertex and never shrink.
  void SetVertex(size_t index, const Vertex& vertex);
  void SetTriangle(size_t triangle, uint32_t a, uint32_t b, uint32_t c);
  // Goes up with every change.
  uint32_t Version() const { return version_; }

 private:
  friend class GlDevice;

  struct Changed {
    size_t begin = SIZE_MAX;
    size_t end = 0;
    void Add(size_t first, size_t count);
  };

  MeshData data_;
  Usage usage_;
  uint32_t version_ = 0;
  mutable Bounds bounds_;
  mutable bool boundsStale_ = true;
  bool allChanged_ = true;
  Changed changedVertices_;
  Changed changedIndices_;
  size_t uploadedTriangles_ = 0;
  std::shared_ptr<GlMesh> gl_;
};

inline std::shared_ptr<Mesh> MakeMesh(MeshData data, Mesh::Usage usage = Mesh::Usage::Editable) {
  return std::make_shared<Mesh>(std::move(data), usage);
}

}  // namespace boleia
