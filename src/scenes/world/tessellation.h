// Covers a grid with right-angled triangles, halving each only where its values bend: a
// right-triangulated irregular network. Squares cut at the same tolerance meet without cracks.
#pragma once

#include <array>
#include <functional>

#include "engine/core/mesh_data.h"
#include "map/land.h"

namespace boleia::world {

class Tessellation {
 public:
  using Triangle = std::array<Size, 3>;  // clockwise from above

  // How much it matters to leave out a point, and draw the line between `a` and `b` in its place.
  using Error = std::function<float(Size point, Size a, Size b)>;

  // The grid's side is a power of two, plus one.
  Tessellation(float step, const Error& error);

  // `cells` is a power of two, and `corner` a multiple of it.
  std::vector<Triangle> Cut(Size corner, int cells, float tolerance) const;

 private:
  void Halve(const Triangle& triangle, float tolerance, std::vector<Triangle>& out) const;

  Grid<float> errors_;  // the greatest of a point's own and those of all that need it
};

// Triangles share the vertex that `vertexAt` makes for a point of the grid.
MeshData Stitch(const std::vector<Tessellation::Triangle>& triangles,
                const std::function<Vertex(Size)>& vertexAt);

// Hangs a strip from the mesh's outline, to fill the gaps between it and a tile cut at another
// tolerance. Each corner of the outline has one copy below it, shared by both of its sides.
void AddSkirt(MeshData& mesh, float depth);

}  // namespace boleia::world
