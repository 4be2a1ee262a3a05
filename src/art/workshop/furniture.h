// A mechanic's furniture. Each piece has its back to a wall in the plane z = 0, and faces +z.
#pragma once

#include "art/scenery/masonry.h"
#include "engine/core/random.h"

namespace boleia {

inline constexpr Color kTube = Color::Hex(0xFFF8E4);

// Under a board of tools, between two chests.
void Workbench(scenery::Draft& d, Lettering& lettering);
void TyreRack(MeshBuilder& m);
void PaintRack(MeshBuilder& m, Random& random);

}  // namespace boleia
