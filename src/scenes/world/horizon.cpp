// The sea and the river, and the hills beyond the edge of the land.
#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "scenes/world/pieces.h"
#include "scenes/world/tessellation.h"

namespace boleia::world {
namespace {

constexpr float kHalfExtent = Grid<float>::kHalfExtent;
constexpr int kWaterLayer = 4;
constexpr float kOpenSea = 9000;
constexpr Color kShallows = Color::Hex(0x58AE9E), kDeeps = palette::kSea * 0.8f;

// The square ring round the land, from its north-west corner clockwise; `t` is 0..4.
Vec2 RoundTheEdge(float t) {
  // The whole part of `t` picks the side and the fraction runs along it: 0 is the north-west
  // corner, 0.5 the middle of the north side, 1 the north-east corner, and 4 is back at the start.
  // Rounding removes what the trigonometry leaves, so that the corners are exact.
  const Vec2 out = glm::round(Heading(90 * std::floor(t)));
  return (out + RightOf(out) * (2 * glm::fract(t) - 1)) * kHalfExtent;
}

}  // namespace

void AddWater(Object& world, const Map& map) {
  const Grid<float>& distance = map.land.waterDistance;
  // 0 from 10 m inland, 1 from 90 m out, and halfway at 40 m out.
  const auto depth = [&](Size at) { return SmoothStep(10, -90, distance.At(at.x, at.y)); };
  // The water is flat, so only its colour decides where the mesh is fine: a cell is worth
  // splitting where the shade at a point differs from the mean of its neighbours. Open sea and dry
  // land come out in large triangles.
  const Tessellation tessellation(distance.Step(), [&](Size point, Size a, Size b) {
    return std::abs((depth(a) + depth(b)) / 2 - depth(point));
  });
  MeshBuilder water;
  water.mesh = Stitch(tessellation.Cut({0, 0}, distance.side - 1, 0.2f), [&](Size at) {
    return Vertex{Raised(distance.Position(at.x, at.y), kWaterLevel),
                  kUp,
                  {},
                  Lerp(kShallows, kDeeps, depth(at))};
  });
  std::vector<Rib> beyond;
  // Five ribs for four corners: the last repeats the first and closes the ring.
  for (float corner = 0; corner <= 4; ++corner) {
    const Vec2 edge = RoundTheEdge(corner);
    beyond.push_back({Raised(edge * (kOpenSea / kHalfExtent), kWaterLevel),
                      Raised(edge * 0.998f, kWaterLevel), kDeeps});
  }
  AddStrip(water, beyond);

  Object& object = world.AddChild("Water");
  object.layer = kWaterLayer;
  object.Add<MeshRenderer>(MakeMesh(water.Take(), Mesh::Usage::DrawOnly),
                           MakeMaterial({.shader = Shader::Water, .order = 3}));
}

void AddDistantHills(Object& world, const Map& map, const Picture& colors) {
  constexpr int kColumns = 36;  // along each side
  constexpr float kRows[] = {0.985f, 1.06f, 1.15f, 1.25f, 1.36f, 1.5f}, kTallest = 520;
  const auto material = MakeMaterial({.shader = Shader::Ground, .order = 2, .fogScale = 0.8f});
  const auto vertex = [&](float t, float row) {
    const Vec2 edge = RoundTheEdge(t), point = edge * row;
    // No hills rise where the land's edge meets the water; they reach full height 600 m from it.
    const float inland = SmoothStep(0, 600, map.DistanceToWater(edge));
    const float peaks = FractalNoise(point / 520.0f, 3, 7);
    // Raising the noise to the power of 1.5 flattens the low parts more than the high: 0.25
    // becomes 0.125, or 65 m of the 520 once past row 1.36.
    const float rise = SmoothStep(1, 1.36f, row) * inland * kTallest * peaks * std::sqrt(peaks);
    const Color color = Lerp(LandColorAt(colors, edge), palette::kForest * 1.2f, (row - 1) * 4);
    // Beyond the land there is no height to ask for, so the edge's is used. The 6 m drop tucks the
    // first row, which lies inside the edge, under the land.
    return std::pair(Raised(point, map.Height(edge * std::min(row, 1.0f)) - 6 + rise), color);
  };
  Object& object = world.AddChild("DistantHills");
  // One mesh for each side. Neighbours both hold the column at their shared corner, at the same
  // `t`, so they meet.
  for (int side = 0; side < 4; ++side) {
    MeshData mesh;
    for (uint32_t column = 0, rows = std::size(kRows); column <= kColumns; ++column) {
      for (uint32_t row = 0; row < rows; ++row) {
        const auto [position, color] = vertex(side + 1.0f * column / kColumns, kRows[row]);
        mesh.vertices.push_back({position, kUp, {}, color});
        const uint32_t i = column * rows + row;
        // The first row and column have nothing behind them, and the unsigned indices below would
        // wrap. With six rows, column 1 and row 1 give vertex 7 and the triangles 0, 1, 7 and 0,
        // 7, 6.
        if (column == 0 || row == 0) continue;
        mesh.indices.insert(mesh.indices.end(),
                            {i - rows - 1, i - rows, i, i - rows - 1, i, i - 1});
      }
    }
    mesh.RecalculateNormals();
    object.Add<MeshRenderer>(MakeMesh(std::move(mesh), Mesh::Usage::DrawOnly), material);
  }
}

}  // namespace boleia::world
