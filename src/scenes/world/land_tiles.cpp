/*
 * Picks tiles by the distance from the eye to the nearest point of their square. A parent contains
 * its child, so it is never the farther of the two, and as splitsAt grows with the level, a tile
 * that splits has a parent that splits too.
 */
#include "scenes/world/land_tiles.h"

namespace boleia::world {

LandTile LandTile::Parent() const {
  return {level + 1, corner - corner % kLandLevels[level + 1].cells};
}

float LandTile::Distance(Vec3 eye) const {
  const Vec2 low = Vec2(corner) * Land::kStep - Grid<float>::kHalfExtent;
  const Vec2 high = low + kLandLevels[level].cells * Land::kStep;
  return boleia::Distance(Flat(eye), glm::clamp(Flat(eye), low, high));
}

bool LandTile::Splits(Vec3 eye, float detail) const {
  return Distance(eye) < kLandLevels[level].splitsAt * detail;
}

bool LandTile::Shown(Vec3 eye, float detail) const {
  // The coarsest level is tested first, because Parent would read past the end of kLandLevels
  // there.
  return !Splits(eye, detail) &&
         (level + 1 == std::size(kLandLevels) || Parent().Splits(eye, detail));
}

std::vector<LandTile> AllLandTiles(int cells) {
  std::vector<LandTile> tiles;
  for (size_t level = 0; level < std::size(kLandLevels); ++level) {
    const int size = kLandLevels[level].cells, across = cells / size;
    for (int i = 0; i < across * across; ++i) {
      tiles.push_back({level, Size(i % across, i / across) * size});
    }
  }
  return tiles;
}

}  // namespace boleia::world
