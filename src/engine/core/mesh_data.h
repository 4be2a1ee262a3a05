// Triangles in memory: what the art makes, the renderer draws and the physics collides with.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace boleia {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Rgba color;
};

// A triangle (a, b, c) faces along Cross(b - a, c - a): clockwise, seen from its front.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  bool Empty() const { return indices.empty(); }
  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds ComputeBounds() const;
  // Smooth across shared vertices.
  void RecalculateNormals();
  // A mirroring transform keeps the faces turned outwards.
  void Append(const MeshData& other, const Mat4& transform = Mat4(1));
};

}  // namespace boleia
