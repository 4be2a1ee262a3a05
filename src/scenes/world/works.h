// Gathers roads, yards and their fittings into a few meshes for each square of the map.
#pragma once

#include <array>
#include <map>

#include "art/kit/mesh_builder.h"

namespace boleia {
class Object;
}

namespace boleia::world {

enum class Layer {
  Paved,      // driven on
  Dirt,       // driven on
  Structure,  // drawn from afar
  Detail,     // drawn only from near, over what it lies on
  Wear,       // darkens what it lies on, by its opacity
  Barrier,    // collided with but not drawn
};

// A line across a strip, from its left edge to its right.
struct Rib {
  Vec3 left, right;
  Color leftColor;
  Color rightColor = leftColor;
};

// A sheet that faces up, through ribs that follow each other forwards.
void AddStrip(MeshBuilder& to, const std::vector<Rib>& ribs);

class Works {
 public:
  // For something that lies around this point.
  MeshBuilder& At(Layer layer, Vec3 point);
  // Call it once.
  void Build(Object& world);

 private:
  std::map<std::pair<int, int>, std::array<MeshBuilder, 6>> squares_;
};

}  // namespace boleia::world
