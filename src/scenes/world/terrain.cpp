// The land: a collider with its layers, and tiles that grow coarser, and larger, with distance.
#include "engine/physics/terrain.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "scenes/world/land_tiles.h"
#include "scenes/world/pieces.h"
#include "scenes/world/tessellation.h"

namespace boleia::world {
namespace {

constexpr float kHalfExtent = Grid<float>::kHalfExtent;

class TileRenderer : public Renderer {
 public:
  TileRenderer(LandTile tile, MeshData data)
      : tile_(tile), bounds_(data.ComputeBounds()), mesh_(std::move(data), Mesh::Usage::DrawOnly) {}

  Bounds WorldBounds() const override { return bounds_; }

 private:
  Shape ShapeFor(const Pose& eye) override {
    const float detail = engine().graphics.quality.detailDistance;
    return {tile_.Shown(eye.position, detail) ? &mesh_ : nullptr, true};
  }

  LandTile tile_;
  // Must stay declared before mesh_: members are initialised in this order, and the bounds are
  // read from the data that mesh_ then takes over.
  Bounds bounds_;
  Mesh mesh_;
};

// Land that would be drawn too high near a road or a yard matters most: it would show through.
float HeightError(const Land& land, Size point, Size a, Size b) {
  constexpr float kUnseenDepth = -1.5f, kOverRoad = 3.5f, kOutOfBounds = 0.5f;
  // Depths below -1.5 all count as -1.5, so the shape of a deep bed adds no error.
  const auto height = [&](Size at) { return std::max(land.height.At(at.x, at.y), kUnseenDepth); };
  // Above 0 where the line passes over the point: ends at 2 and 4 over a point at 1 give 2.
  const float tooHigh = (height(a) + height(b)) / 2 - height(point);
  const float clearance = std::min<float>(land.roadDistance.At(point.x, point.y),
                                          land.plotDistance.At(point.x, point.y));
  const float reach = Distance(Vec2(a), Vec2(point)) * Land::kStep;
  // A road or plot nearer than the line's end makes an excess of 2 count as 7. A distance of kFar
  // or more is not near, however long the line.
  if (tooHigh > 0 && clearance < std::min(reach, Land::kFar)) return tooHigh * kOverRoad;
  const Vec2 out = glm::abs(land.height.Position(point.x, point.y));
  return std::abs(tooHigh) * (std::max(out.x, out.y) > Land::kLimit ? kOutOfBounds : 1);
}

MeshData TileMesh(const Map& map, const Tessellation& tessellation, LandTile tile) {
  const LandLevel& level = kLandLevels[tile.level];
  const Grid<float>& height = map.land.height;
  auto triangles = tessellation.Cut(tile.corner, level.cells, level.tolerance);
  // Drops a triangle if all three corners are under -1. One higher corner keeps it, so the shore
  // stays whole, and a tile of deep water comes out empty.
  std::erase_if(triangles, [&](const Tessellation::Triangle& triangle) {
    return std::ranges::all_of(triangle, [&](Size at) { return height.At(at.x, at.y) < -1; });
  });
  MeshData mesh = Stitch(triangles, [&](Size at) {
    const Vec2 point = height.Position(at.x, at.y);
    return Vertex{Raised(point, height.At(at.x, at.y) - level.sunk), map.Normal(point),
                  Vec2(at) / (height.side - 1.0f)};
  });
  AddSkirt(mesh, 6);
  return mesh;
}

std::shared_ptr<TerrainData> TerrainOf(const std::shared_ptr<const Map>& map) {
  const Land& land = map->land;
  enum { kGrass, kDirt, kSand, kLayers };
  auto terrain = std::make_shared<TerrainData>();
  terrain->size = Vec2(2 * kHalfExtent);
  terrain->samples = Size(land.height.side);
  // Points into the map and shares its ownership, so the heights are not copied and the map lives
  // as long as this data.
  terrain->heights = std::shared_ptr<const std::vector<float>>(map, &land.height.values);
  terrain->alphaSize = terrain->samples / 2;
  terrain->layers = kLayers;
  terrain->weights.reserve(terrain->alphaSize.x * terrain->alphaSize.y * kLayers);
  for (int z = 0; z < terrain->alphaSize.y; ++z) {
    for (int x = 0; x < terrain->alphaSize.x; ++x) {
      // Takes the odd points: 1025 samples a side give 512 cells, and cell 511 reads point 1023,
      // still inside the grid.
      const Cover cover = land.cover.At(2 * x + 1, 2 * z + 1);
      const int layer = cover == Cover::Earth || cover == Cover::Ploughed ? kDirt
                        : cover == Cover::Sand || cover == Cover::Water   ? kSand
                                                                          : kGrass;
      for (int i = 0; i < kLayers; ++i) terrain->weights.push_back(i == layer ? 255 : 0);
    }
  }
  return terrain;
}

}  // namespace

void AddTerrain(Object& world, std::shared_ptr<const Map> shared, Picture colors) {
  world.AddChild("Terrain", Raised(Vec2(-kHalfExtent), 0)).Add<Terrain>(TerrainOf(shared));
  const Map& map = *shared;

  const std::vector<LandTile> tiles = AllLandTiles(map.land.height.side - 1);
  // Built once for all tiles, so that equal tolerances meet equal errors along a shared side. The
  // constructor works the errors out and does not keep the function.
  const Tessellation tessellation(
      Land::kStep, [&](Size point, Size a, Size b) { return HeightError(map.land, point, a, b); });
  std::vector<MeshData> meshes(tiles.size());
  // Cut only reads the tessellation and each call writes its own place in `meshes`, so the tiles
  // can be made in any order. Objects are added afterwards, outside the parallel part.
  ParallelFor(std::ssize(tiles), [&](int i) { meshes[i] = TileMesh(map, tessellation, tiles[i]); });

  const auto material = MakeMaterial({.shader = Shader::Ground});
  material->colorMap = MakeTexture(std::move(colors), {.repeat = false});
  material->order = 1;  // after all that stands on it and hides it
  Object& land = world.AddChild("Land");
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (!meshes[i].Empty())
      land.Add<TileRenderer>(tiles[i], std::move(meshes[i])).material = material;
  }
}

}  // namespace boleia::world
