// The squares that the land is drawn in, and which of them an eye is shown: finer near it, coarser
// far off, always covering the land once.
#pragma once

#include <vector>

#include "map/land.h"

namespace boleia::world {

struct LandLevel {
  int cells;        // along a tile's side
  float tolerance;  // metres
  float sunk;       // to stay under the roads
  float splitsAt;   // nearer than this, the tiles of the level below are drawn in its place
};

// The two finest share a size, so that each square is as fine as its own distance asks, and fine
// detail never reaches as far as a larger square would carry it.
inline constexpr LandLevel kLandLevels[] = {
    {64, 0.3f, 0, 0}, {64, 1, 0.25f, 190}, {256, 3.2f, 0.8f, 560}};

struct LandTile {
  size_t level;
  Size corner;  // in cells of the land's grid

  LandTile Parent() const;
  bool Splits(Vec3 eye, float detail) const;
  bool Shown(Vec3 eye, float detail) const;
  // The distance from the eye, on the level, to the nearest point of its square.
  float Distance(Vec3 eye) const;
};

// Every tile of every level, over a grid of that many cells a side.
std::vector<LandTile> AllLandTiles(int cells);

}  // namespace boleia::world
