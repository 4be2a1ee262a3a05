// Lumpy masses: the crowns of trees, bushes, rocks and heaps.
#pragma once

#include <span>

#include "art/scenery/model.h"
#include "engine/core/random.h"

namespace boleia::scenery {

struct Lump {
  Vec3 centre;
  Vec3 radii;
};

// From the underside of a mass to its top.
struct Tones {
  Color low;
  Color high;
};

// Each lump as twenty uneven facets, less those that another lump or the ground hides.
MeshData Lumps(std::span<const Lump> lumps, Tones tones, Random& random);
// One skin drawn round them all, for the distance: 2 * sides * rings triangles.
MeshData Wrapped(std::span<const Lump> lumps, Tones tones, int sides, int rings);
// The same with no underside, but a skirt down to that height.
MeshData Domed(std::span<const Lump> lumps, Tones tones, int sides, float skirt);
// An arching leaf seen from both sides, folded along its rib if it has more than one segment.
void Frond(MeshBuilder& m, Vec3 root, Vec3 reach, float droop, float width, int segments);

}  // namespace boleia::scenery
