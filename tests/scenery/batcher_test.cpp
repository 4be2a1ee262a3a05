/*
 * Builds small sceneries with a Batcher in a throwaway engine and measures the meshes and objects
 * that come out. Place, Keep and Grow only gather things; Build turns them into scene objects
 * whose "Bodies" and "Shadows" groups each hold a CellRenderer. The tests then call Assemble with
 * an eye position to get the mesh drawn from there, so levels of detail are checked without
 * rendering a picture. The last test does without the batcher and measures lettering straight from
 * a MeshBuilder.
 */
#include "scenes/scenery/batcher.h"

#include <gtest/gtest.h>

#include "art/scenery/lettering.h"
#include "art/scenery/roadside.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/lamp_glow.h"

namespace boleia::scenery {
namespace {

CellRenderer& CellOf(Object& scenery, const char* group) {
  return scenery.Find(group)->Require<CellRenderer>();
}

TEST(Batcher, ATreeKeepsItsSizeAtEveryLevelAndLeavesGradually) {
  for (Plant plant :
       {Plant::Broadleaf, Plant::Eucalyptus, Plant::Araucaria, Plant::RoyalPalm, Plant::Canopy}) {
    Engine engine;
    Batcher batcher;
    batcher.Grow(plant, {});
    CellRenderer& cell = CellOf(batcher.Build(engine.scene), "Bodies");
    // Held by value, so that this closest view stays the yardstick while Assemble is called again
    // for other distances.
    const MeshData near = cell.Assemble({0, 0, 10}, 1);
    const float tallest = near.ComputeBounds().max.y;
    float last = tallest;
    for (float distance = 10; distance < 1000; distance += 5) {
      const MeshData& mesh = cell.Assemble({0, 0, distance}, 1);
      const float height = mesh.Empty() ? 0 : mesh.ComputeBounds().max.y;
      // Each step is compared with the one before, not with the full height. At 16% a step a tree
      // needs at least seven steps, or 35 units of distance, to sink from full height to nothing,
      // so one that pops out whole fails.
      EXPECT_NEAR(height, last, tallest * 0.16f) << static_cast<int>(plant) << " at " << distance;
      EXPECT_LE(mesh.TriangleCount(), near.TriangleCount() / (distance > 300 ? 4 : 1));
      last = height;
    }
    EXPECT_EQ(last, 0);
  }
}

TEST(Batcher, FenceWiresThinOutTowardsTheEndOfTheirReachInsteadOfVanishingWhole) {
  constexpr Rgba kWire = Color::Hex(0x8A8578);
  Engine engine;
  Batcher batcher;
  batcher.Place(batcher.Keep(MakeWireFence()), {.position = {}}, Contact::None);
  CellRenderer& cell = CellOf(batcher.Build(engine.scene), "Bodies");
  // Sums the cross products of the wire-coloured triangles, which is twice their area. That does
  // no harm, as the sums are only compared with each other. Posts have other colours and stay out
  // of it.
  const auto wires = [&](float distance) {
    const MeshData& mesh = cell.Assemble({distance, 1, 0}, 1);
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                   &c = mesh.vertices[mesh.indices[i + 2]];
      if (a.color == kWire) area += Length(Cross(b.position - a.position, c.position - a.position));
    }
    return area;
  };
  const float whole = wires(5);
  ASSERT_GT(whole, 0);
  float last = whole;
  for (float distance = 5; distance < 90; distance += 0.5f) {
    const float area = wires(distance);
    EXPECT_LE(area, last + 1e-4f) << distance;
    // A quarter of the wire may go at one step, as when one of four equal strands is dropped, but
    // not half of it.
    EXPECT_LE(last - area, whole * 0.26f) << distance;
    last = area;
  }
  EXPECT_EQ(last, 0);
}

TEST(Batcher, ShadowsLieOnTheGroundAndGiveWayToLampsAtNight) {
  Engine engine;
  // The ground climbs 0.1 for each unit of x, so the lamp at x = 20 has its foot at y = 2. A
  // shadow laid flat would miss the slope.
  Batcher batcher([](Vec2 point) { return point.x * 0.1f; });
  batcher.Place(batcher.Keep(MakeStreetLamp()), {.position = {20, 2, 0}, .forward = {1, 0}});
  Object& scenery = batcher.Build(engine.scene);
  engine.Run(0.1f);
  CellRenderer& shadows = CellOf(scenery, "Shadows");
  const MeshData& shadow = shadows.Assemble({}, 1);
  ASSERT_FALSE(shadow.Empty());
  for (const Vertex& vertex : shadow.vertices)
    EXPECT_FLOAT_EQ(vertex.position.y, vertex.position.x * 0.1f);
  EXPECT_TRUE(engine.scene.Find<BoxCollider>()->WorldBounds().Contains({20, 3, 0}));
  EXPECT_EQ(engine.scene.Find<LampGlow>(), nullptr);

  engine.graphics.environment.sky = Sky::Night();
  // The new sky takes effect only as frames run, so the checks for night come after this.
  engine.Run(0.1f);
  EXPECT_FALSE(shadows.Running());
  // The point is 2.7 from the post along its forward direction and 8 above its foot.
  EXPECT_TRUE(engine.scene.Find<LampGlow>()->WorldBounds().Contains({22.7f, 10, 0}));
}

TEST(Lettering, FitsItsRoomAndReadsFromTheFront) {
  Engine engine;
  for (const char* text : {"Zé", "Bom Jesus de São Vicente", "km\n12"}) {
    MeshBuilder m;
    engine.Shared<Lettering>().Write(m, text, {}, {4, 1});
    const Bounds bounds = m.mesh.ComputeBounds();
    // The room of 4 by 1 is centred on the origin, so the text may reach 2 to either side and 0.5
    // up or down, with 0.05 to spare.
    EXPECT_LT(std::max(-bounds.min.x, bounds.max.x), 2.05f) << text;
    EXPECT_LT(std::max(-bounds.min.y, bounds.max.y), 0.55f) << text;
    // A reader looks against kForward and so has greater x on the left, where the first letter
    // must be.
    EXPECT_GT(m.mesh.vertices.front().position.x, m.mesh.vertices.back().position.x) << text;
    EXPECT_EQ(m.mesh.vertices.front().normal, kForward);
  }
}

}  // namespace
}  // namespace boleia::scenery
