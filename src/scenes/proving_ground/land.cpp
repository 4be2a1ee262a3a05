/*
 * Samples LandHeight on a 16 m grid and makes two things of it: a Terrain component with heights
 * and ground layers, and tiles of mesh that are drawn. MakeTerrain comes first, because the tiles
 * take their heights from its data, which keeps what is seen level with the terrain. PointOf turns
 * grid samples into places for both, and IsDirt decides for both where the dirt lies.
 */
#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "engine/physics/terrain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "scenes/proving_ground/grounds.h"
#include "scenes/proving_ground/layout.h"
#include "scenes/world/world.h"

namespace boleia::proving_ground {
namespace {

constexpr float kCell = 16;
constexpr int kTileCells = 16;
// Keeps the ground 2 cm under the asphalt, so that the two surfaces do not flicker through each
// other.
constexpr float kBelowAsphalt = 0.02f;
enum Layer { kGrass, kDirt, kLayerCount };

Vec2 PointOf(Vec2 sample) { return kLand.min + sample * kCell; }

// Half a cell beyond the field still counts. The field begins at x = 104, so the samples at 96,
// which are 8 m away, are dirt, and those at 80 are not.
bool IsDirt(Vec2 point) { return kDirtField.DistanceTo(point) <= kCell / 2; }

std::shared_ptr<TerrainData> MakeTerrain() {
  auto terrain = std::make_shared<TerrainData>();
  terrain->size = kLand.max - kLand.min;
  // 1536 m by 3584 m make 96 by 224 cells. Samples stand at the corners of cells, so there is one
  // more each way: 97 by 225.
  terrain->alphaSize = Size(terrain->size / kCell);
  terrain->samples = terrain->alphaSize + 1;
  terrain->layers = kLayerCount;
  std::vector<float> heights;
  for (int z = 0; z < terrain->samples.y; ++z) {
    for (int x = 0; x < terrain->samples.x; ++x) {
      heights.push_back(LandHeight(PointOf({x, z})) - kBelowAsphalt);
      // The last column and row have heights but no cell beyond them, so they get no weights.
      if (x == terrain->alphaSize.x || z == terrain->alphaSize.y) continue;
      const uint8_t dirt = IsDirt(PointOf(Vec2(x, z) + 0.5f)) ? 255 : 0;
      // One byte for each layer, in the order of Layer, adding up to 255.
      terrain->weights.insert(terrain->weights.end(), {static_cast<uint8_t>(255 - dirt), dirt});
    }
  }
  terrain->heights = std::make_shared<const std::vector<float>>(std::move(heights));
  return terrain;
}

Vertex LandVertex(const TerrainData& terrain, Size sample) {
  const Vec2 point = PointOf(sample);
  const float height = terrain.Height(sample.x, sample.y);
  // The drop over two cells, 32 m. Where the land rises by 10% along x it is -3.2, and the normal
  // (-3.2, 32, 0) leans back from the rise. LandHeight also answers outside the terrain, so the
  // edges need no special case.
  const auto fall = [&](Vec2 step) { return LandHeight(point - step) - LandHeight(point + step); };
  const Vec3 normal = Normalized(Vec3(fall({kCell, 0}), 2 * kCell, fall({0, kCell})));
  Color color = Lerp(palette::kPasture, palette::kDryGrass,
                     SmoothStep(0.4f, 0.75f, FractalNoise(point / 90.0f, 3, 1)));
  color =
      Lerp(color, palette::kForest, SmoothStep(25, 90, height) * Noise(point / 70.0f, 2) * 1.4f);
  // Replaces the blend of grass and forest instead of mixing with it.
  if (IsDirt(point)) color = palette::kRedEarth * (0.9f + 0.2f * Noise(point / 20.0f, 3));
  return {Raised(point, height), normal, {}, color};
}

MeshData Tile(const TerrainData& terrain, Size first) {
  constexpr uint32_t kRow = kTileCells + 1;
  MeshData mesh;
  // 17 by 17 vertices for 16 by 16 cells. Neighbouring tiles repeat the vertices of their common
  // edge with equal values, so no seam shows.
  for (uint32_t i = 0; i < kRow * kRow; ++i) {
    const Size at(i % kRow, i / kRow);
    mesh.vertices.push_back(LandVertex(terrain, first + at));
    if (at.x == kTileCells || at.y == kTileCells) continue;
    mesh.indices.insert(mesh.indices.end(), {i, i + kRow, i + 1, i + 1, i + kRow, i + kRow + 1});
  }
  return mesh;
}

}  // namespace

void AddLand(Scene& scene) {
  const std::shared_ptr<const TerrainData> terrain = MakeTerrain();
  scene.Add("Terrain", Raised(kLand.min, 0)).Add<Terrain>(terrain);

  Object& land = scene.Add("Land");
  // The limits stand one cell inside the edge, at x = -752 and 752, so that the land goes on
  // behind them.
  AddLimits(land, kLand.min + kCell, kLand.max - kCell);
  const auto material = MakeMaterial({.shader = Shader::Ground, .tiling = Vec2(0.125f)});
  // 6 by 14 tiles. The cells must divide by 16 both ways, or the last tiles would ask for samples
  // beyond the terrain.
  for (int z = 0; z < terrain->alphaSize.y; z += kTileCells) {
    for (int x = 0; x < terrain->alphaSize.x; x += kTileCells) {
      land.Add<MeshRenderer>(MakeMesh(Tile(*terrain, {x, z}), Mesh::Usage::DrawOnly), material)
          .castShadows = false;
    }
  }
}

}  // namespace boleia::proving_ground
