#include <gtest/gtest.h>

#include "scenes/world/land_tiles.h"
#include "scenes/world/tessellation.h"

namespace boleia::world {
namespace {

// Two by two squares of 4 m, as the land's tiles are stitched: each point of the grid once.
MeshData SmallTile() {
  MeshData mesh;
  for (int z = 0; z <= 2; ++z) {
    for (int x = 0; x <= 2; ++x) mesh.vertices.push_back({Vec3(x * 4, x + z, z * 4), kUp, {}, {}});
  }
  for (uint32_t z = 0; z < 2; ++z) {
    for (uint32_t x = 0; x < 2; ++x) {
      const uint32_t corner = z * 3 + x;
      mesh.indices.insert(mesh.indices.end(),
                          {corner, corner + 3, corner + 4, corner, corner + 4, corner + 1});
    }
  }
  return mesh;
}

TEST(Land, ASkirtHangsOneCopyOfEachCornerOfTheOutlineBelowIt) {
  MeshData mesh = SmallTile();
  AddSkirt(mesh, 6);
  ASSERT_EQ(mesh.vertices.size(), 9u + 8u);  // the middle point is not on the outline
  EXPECT_EQ(mesh.indices.size(), (8u + 2 * 8u) * 3);
  for (size_t low = 9; low < mesh.vertices.size(); ++low) {
    const Vec3 at = mesh.vertices[low].position;
    const auto above = std::ranges::find_if(
        mesh.vertices, [&](const Vertex& top) { return top.position == at + Vec3(0, 6, 0); });
    EXPECT_LT(above - mesh.vertices.begin(), 9) << at.x << ", " << at.z;
  }
  // Each side of the outline is closed by two triangles, which share its lower corners with
  // the sides next to it.
  std::vector<int> uses(mesh.vertices.size());
  for (size_t i = 8 * 3; i < mesh.indices.size(); ++i) ++uses[mesh.indices[i]];
  for (size_t low = 9; low < mesh.vertices.size(); ++low) EXPECT_EQ(uses[low], 3) << low;
}

// Each of the finest squares is covered by one tile, and the finest detail reaches only as far as
// its own distance asks, at every quality.
TEST(Land, TheTilesShownCoverTheLandOnceAndAreFinestOnlyNearTheEye) {
  const int cells = static_cast<int>(2 * Grid<float>::kHalfExtent / Land::kStep);
  const int finest = kLandLevels[0].cells, across = cells / finest;
  const std::vector<LandTile> tiles = AllLandTiles(cells);
  for (const float detail : {0.2f, 1.0f, 1.8f}) {
    for (const Vec3 eye : {Vec3(0), Vec3(-1900, 30, 1700), Vec3(700, 0, -260)}) {
      std::vector<int> covers(across * across);
      for (const LandTile& tile : tiles) {
        if (!tile.Shown(eye, detail)) continue;
        const Size first = tile.corner / finest;
        const int size = kLandLevels[tile.level].cells / finest;
        for (int z = first.y; z < first.y + size; ++z) {
          for (int x = first.x; x < first.x + size; ++x) ++covers[z * across + x];
        }
        EXPECT_EQ(tile.level == 0, tile.Distance(eye) < kLandLevels[1].splitsAt * detail)
            << "level " << tile.level << " at " << tile.Distance(eye) << " m, detail " << detail;
      }
      EXPECT_TRUE(std::ranges::all_of(covers, [](int count) { return count == 1; }))
          << "from " << eye.x << ", " << eye.z << ", detail " << detail;
    }
  }
}

}  // namespace
}  // namespace boleia::world
