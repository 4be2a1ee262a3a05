/*
 * Cuts squares of a grid into triangles and makes meshes of them. The constructor works upwards
 * from the finest squares, raising a point's error to the greatest of the finer points that need
 * it. Cut goes the other way, from two triangles down, and stops where the stored error is within
 * the tolerance. Stitch then joins the triangles by shared vertices, which AddSkirt relies on to
 * give a corner one copy below.
 */
#include "scenes/world/tessellation.h"

#include <algorithm>
#include <unordered_map>

namespace boleia::world {
namespace {

// Diagonals alternate, so that all four meet in the middle of the square above.
bool RisingDiagonal(Size corner, int cells) { return (corner.x + corner.y) / cells % 2 == 0; }

}  // namespace

Tessellation::Tessellation(float step, const Error& error) : errors_(step, 0) {
  const int last = errors_.side - 1;
  const auto record = [&](Size point, Size reach, std::initializer_list<Size> finer) {
    float& greatest = errors_.At(point.x, point.y) = error(point, point - reach, point + reach);
    for (Size offset : finer) {
      const Size at = point + offset;
      if (at == glm::clamp(at, 0, last)) greatest = std::max(greatest, errors_.At(at.x, at.y));
    }
  };
  for (int cells = 2; cells <= last; cells *= 2) {
    const int h = cells / 2, q = cells / 4, squares = last / cells;
    ParallelFor(squares + 1, [&](int row) {
      for (int middle = h; middle < last; middle += cells) {
        record({middle, row * cells}, {h, 0}, {{q, q}, {q, -q}, {-q, q}, {-q, -q}});
        record({row * cells, middle}, {0, h}, {{q, q}, {q, -q}, {-q, q}, {-q, -q}});
      }
    });
    // Must follow the edges: a square's middle takes in the four edge middles recorded just above,
    // and the next size reads these middles in turn.
    ParallelFor(squares, [&](int row) {
      for (Size corner(0, row * cells); corner.x < last; corner.x += cells) {
        record(corner + h, {h, RisingDiagonal(corner, cells) ? h : -h},
               {{h, 0}, {-h, 0}, {0, h}, {0, -h}});
      }
    });
  }
}

std::vector<Tessellation::Triangle> Tessellation::Cut(Size corner, int cells,
                                                      float tolerance) const {
  std::array<Size, 4> round{corner, corner + Size(0, cells), corner + cells,
                            corner + Size(cells, 0)};
  // Turned by one place, corners 0 and 2 are the ends of the falling diagonal instead of the
  // rising one.
  if (!RisingDiagonal(corner, cells)) std::rotate(round.begin(), round.begin() + 1, round.end());
  std::vector<Triangle> triangles;
  Halve({round[2], round[0], round[1]}, tolerance, triangles);
  Halve({round[0], round[2], round[3]}, tolerance, triangles);
  return triangles;
}

// The long side runs from the first corner to the second.
void Tessellation::Halve(const Triangle& triangle, float tolerance,
                         std::vector<Triangle>& out) const {
  const auto& [a, b, c] = triangle;
  const Size middle = (a + b) / 2;
  // Stops at a side such as (0, 0) to (1, 1), whose middle is no grid point. Two triangles with
  // the same long side look up the same error, so at one tolerance they split together.
  if (middle * 2 != a + b || errors_.At(middle.x, middle.y) <= tolerance) {
    out.push_back(triangle);
    return;
  }
  Halve({c, a, middle}, tolerance, out);
  Halve({b, c, middle}, tolerance, out);
}

MeshData Stitch(const std::vector<Tessellation::Triangle>& triangles,
                const std::function<Vertex(Size)>& vertexAt) {
  MeshData mesh;
  std::unordered_map<int, uint32_t> indices;
  for (const Tessellation::Triangle& triangle : triangles) {
    for (Size point : triangle) {
      // A new point gets the count of those before it, which is its place in mesh.vertices. Keys
      // stay apart while x is below 65536.
      const auto [entry, added] = indices.try_emplace(point.y << 16 | point.x, indices.size());
      if (added) mesh.vertices.push_back(vertexAt(point));
      mesh.indices.push_back(entry->second);
    }
  }
  return mesh;
}

void AddSkirt(MeshData& mesh, float depth) {
  const Bounds bounds = mesh.ComputeBounds();
  const auto outside = [&](Vec3 middle) {
    // The middle of a side lies on the bounds only if the whole side does, which rules out one
    // that cuts across a corner.
    return middle.x == bounds.min.x || middle.x == bounds.max.x || middle.z == bounds.min.z ||
           middle.z == bounds.max.z;
  };
  std::vector<std::pair<uint32_t, uint32_t>> sides;
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i % 3 == 2 ? i - 2 : i + 1];
    if (outside((mesh.vertices[a].position + mesh.vertices[b].position) / 2.0f)) {
      sides.emplace_back(a, b);
    }
  }
  // Kept until the land is uploaded, so grown to its size at once.
  mesh.vertices.reserve(mesh.vertices.size() + sides.size());
  mesh.indices.reserve(mesh.indices.size() + sides.size() * 6);
  // 0 means no copy yet: index 0 belongs to the mesh itself and can't be a copy.
  std::vector<uint32_t> below(mesh.vertices.size(), 0);
  const auto under = [&](uint32_t top) {
    if (below[top] == 0) {
      below[top] = static_cast<uint32_t>(mesh.vertices.size());
      mesh.vertices.emplace_back(mesh.vertices[top]).position.y -= depth;
    }
    return below[top];
  };
  for (const auto [a, b] : sides) {
    const uint32_t lowA = under(a), lowB = under(b);
    mesh.indices.insert(mesh.indices.end(), {b, a, lowA, b, lowA, lowB});
  }
}

}  // namespace boleia::world
