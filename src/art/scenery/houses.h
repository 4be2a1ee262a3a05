// The buildings that line a town's streets. Each fills one lot, whose front edge runs through the
// origin.
#pragma once

#include "art/scenery/masonry.h"
#include "engine/core/random.h"

namespace boleia::scenery {

inline constexpr float kLotWidth = 11;
inline constexpr float kLotDepth = 13;

inline constexpr float kPlinthDepth = 4;

enum class House {
  Cottage,   // behind a garden wall
  Colonial,  // whitewashed, with coloured frames
  Sobrado,   // the same with two storeys and balconies
  Parapet,   // a bright stepped front that hides the roof
  Brick,     // unplastered, with a tank on its slab
  Cabin,     // of boards, on stilts
  Shed,
  Flats,
};

struct Paintwork {
  Color wall;
  Color accent;
};

Model MakeHouse(House house, Paintwork paint, Random& random);
// Holds a lot up where the land falls away, by as much as kPlinthDepth.
Model MakePlinth();
Model MakeShop(Lettering& lettering, const Legend& legend, Color wall, int storeys, Random& random);

// A tiled house with a veranda along its front, centred on the draft's origin.
void Farmhouse(Draft& d, Vec3 size, Paintwork paint);
// Windows on every wall, from that storey up.
void Storeys(Draft& d, Vec3 size, int first, Color frame, Random& random);

}  // namespace boleia::scenery
