// Trees, bushes and what else grows or lies about the land.
#pragma once

#include "art/scenery/model.h"

namespace boleia::scenery {

enum class Plant {
  Broadleaf,
  YellowIpe,
  PinkIpe,
  Flamboyant,  // a wide red umbrella
  Cerrado,     // low and twisted
  Eucalyptus,
  Araucaria,
  RoyalPalm,
  CoconutPalm,
  Banana,
  Cactus,
  Canopy,  // a whole stand of trees, for the depths of a wood
  Bush,
  FloweringBush,
  Grass,
  Rock,
  TermiteMound,
};
inline constexpr size_t kPlants = 17;

// Each seed gives another of its kind.
Model MakePlant(Plant plant, uint64_t seed);

}  // namespace boleia::scenery
