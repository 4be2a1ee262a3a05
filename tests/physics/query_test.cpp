/*
 * Builds small scenes, lets physics take them in with one Run, then checks what rays, swept
 * spheres and overlap tests report. The expected values come from arithmetic on the shapes, or
 * from a second route to the same answer: the terrain's own HeightAt, or an equal box that is
 * turned by its object instead of within it.
 */
#include <gmock/gmock.h>

#include "yard.h"

namespace boleia {
namespace {

using testing::ElementsAre;
using Queries = Yard;

TEST_F(Queries, RaysAgreeWithTheTerrainsOwnHeights) {
  // 8 by 5 height points over 70 by 40 m make cells 10 m square. The weights hold two layers for
  // each of two patches along x, so x = 36, just past the middle at 35, reads 55 and 200.
  auto data = std::make_shared<TerrainData>(
      TerrainData{{70, 40}, {8, 5}, {}, {2, 1}, 2, {255, 0, 55, 200}});
  std::vector<float> heights;
  for (int i = 0; i < 40; ++i) heights.push_back(i * 37 % 11);
  data->heights = std::make_shared<const std::vector<float>>(std::move(heights));
  const Vec3 corner{1500, 20, -1600};
  const Terrain& terrain = scene.Add("Terrain", corner).Add<Terrain>(data);
  Run(0.02f);
  EXPECT_EQ(physics.ActiveTerrain(), &terrain);

  // The steps also land on the lines between cells.
  for (float x = 2.5f; x < 66; x += 2.5f) {
    for (float z = 2; z < 36; z += 4) {
      // The slanted ray drifts 2 m in x and 1.5 m in z over a 50 m fall, so even from the last
      // start, x = 65 and z = 34, it lands on the terrain.
      for (Vec3 direction : {-kUp, Vec3(0.04f, -1, 0.03f), Vec3(1e-7f, -1, 0)}) {
        const auto hit = physics.Raycast(corner + Vec3(x, 50, z), direction);
        ASSERT_TRUE(hit) << x << ", " << z;
        ASSERT_NEAR(hit->point.y, terrain.HeightAt(hit->point), 0.002f);
        ASSERT_GT(hit->normal.y, 0);
      }
    }
  }
  EXPECT_FALSE(physics.Raycast(corner + Vec3(15, -5, 12), kUp));
  EXPECT_THAT(terrain.WeightsAt(corner + Vec3(36, 0, 1)), ElementsAre(55, 200));
  EXPECT_TRUE(terrain.WeightsAt(corner + Vec3(71, 0, 1)).empty());
}

TEST_F(Queries, CastsFindTheNearestThatTheFilterAllows) {
  const Object& road = AddRoad(20);
  Object& ball = scene.Add("Ball", {0, 2, 0}).Add<SphereCollider>().object();
  ball.SetLocalScale(Vec3(2));
  AddBox("Zone", {0, 5, 0}).SetTrigger(true);
  AddBox("Unseen", {0, 7, 0}).object().layer = kIgnoreRaycastLayer;
  AddBox("Around the start", {0, 10, 0});
  Run(0.02f);

  // Below the start lie the tops of Unseen at 7.5, Zone at 5.5, the ball at 3 and the road at 0.
  // The box around the start is not reported, because a ray passes out of what it begins inside.
  const auto height = [&](const QueryFilter& filter) {
    return physics.Raycast({0, 10, 0}, {0, -3, 0}, kInfinity, filter).value().point.y;
  };
  EXPECT_NEAR(height({}), 3, 0.01f);
  EXPECT_NEAR(height({.ignore = &ball}), 0, 0.001f);
  EXPECT_NEAR(height({.triggers = true}), 5.5f, 0.001f);
  EXPECT_NEAR(height({.layers = kAllLayers}), 7.5f, 0.001f);
  EXPECT_FALSE(physics.Linecast({0, 10, 0}, {0, 3.1f, 0}));
  EXPECT_FALSE(physics.Raycast({5, -1, 0}, kUp));
  EXPECT_EQ(&physics.Raycast({0, 2.5f, 0}, -kUp).value().collider->object(), &road);

  ball.SetPosition({5, 2, 0});  // seen at once
  const RayHit swept = physics.SphereCast({0, 4, 0}, 0.5f, -kUp, 9).value();
  EXPECT_NEAR(swept.distance, 3.5f, 0.02f);
  EXPECT_NEAR(swept.point.y, 0, 0.02f);
}

TEST_F(Queries, ABoxTurnedWithinItsObjectStandsAsOneOnATurnedObject) {
  const Quat turn = Euler(20, 35, 10);
  const Vec3 size{6, 1, 2}, shift{40, 0, 0};
  scene.Add("Own", {0, 3, 0}, turn).Add<BoxCollider>(size);
  Object& shared = scene.Add("Shared", shift);
  shared.Add<BoxCollider>(Vec3(1), Vec3(0, -50, 0));
  shared.Add<BoxCollider>(size, Vec3(0, 3, 0), turn);
  Run(0.02f);

  // Counted so that the comparison cannot pass on rays that all hit or all miss.
  int hits = 0, misses = 0;
  for (float x = -4; x <= 4; x += 0.5f) {
    for (float z = -4; z <= 4; z += 0.5f) {
      for (const Vec3 direction : {-kUp, Vec3(0.3f, -1, -0.2f)}) {
        const auto own = physics.Raycast({x, 10, z}, direction);
        const auto turned = physics.Raycast(Vec3(x, 10, z) + shift, direction);
        ASSERT_EQ(own.has_value(), turned.has_value()) << x << ", " << z;
        if (!own) {
          ++misses;
          continue;
        }
        ++hits;
        EXPECT_NEAR(own->distance, turned->distance, 1e-3f) << x << ", " << z;
      }
    }
  }
  EXPECT_GT(hits, 50);
  EXPECT_GT(misses, 50);
}

TEST_F(Queries, OverlapsGoByShape) {
  Collider* road = AddRoad(20).Get<Collider>();
  Collider* box = &AddBox("Box", {0, 1, 0});
  Run(0.02f);
  EXPECT_THAT(physics.OverlapSphere({0, 0.4f, 0}, 0.5f), ElementsAre(road, box));
  // The box's edge is 0.4 m away in both x and y, 0.57 m in all, so the sphere misses although the
  // bounds overlap.
  EXPECT_THAT(physics.OverlapSphere({0.9f, 1.9f, 0}, 0.5f), ElementsAre());
  EXPECT_THAT(physics.OverlapBox({{2, 1, 0}, Euler(0, 90, 0)}, {0.2f, 0.2f, 4}), ElementsAre(box));
}

}  // namespace
}  // namespace boleia
