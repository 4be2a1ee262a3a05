/*
 * Builds the complete world scene in a bare engine and feels it out with physics rays, taking the
 * places to probe from the shared map. One test casts down onto the lanes under both wheel tracks;
 * the other casts sideways along the approaches to bridges. Both depend on the scene being loaded
 * before the map is read.
 */
#include "scenes/world/world.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "map/map.h"

namespace boleia {
namespace {

TEST(World, EveryLaneLiesOnAnUnbrokenSurfaceOfItsKind) {
  Engine engine;
  engine.scene.Register("world", BuildWorld);
  engine.scene.LoadNow("world");
  const Map& map = engine.Shared<Map>();
  for (const Lane& lane : map.lanes.lanes) {
    // A lane belongs to a road, a site or a junction, and a negative index means "not this one",
    // so the junction is read only when the other two are ruled out.
    const bool paved = lane.road >= 0   ? map.roads[lane.road].paved
                       : lane.site >= 0 ? map.sites[lane.site].paved
                                        : map.junctions[lane.junction].paved;
    // Keeps 0.1 m clear of both ends: a 5 m lane is probed at 0.1, 2.4 and 4.7.
    for (float along = 0.1f; along < lane.path.Length() - 0.1f; along += 2.3f) {
      for (float wheel : {-1.2f, 1.2f}) {
        const Vec3 point = lane.path.PoseAt(along, wheel).position;
        // Starts 4 m up and reaches 1 m below the lane, so something hanging low over it is hit
        // first and fails the height check.
        const auto hit = engine.physics.Raycast(point + kUp * 4.0f, -kUp, 5);
        ASSERT_TRUE(hit && std::abs(hit->point.y - point.y) < 0.03f &&
                    hit->collider->object().tag == (paved ? "Asphalt" : "Dirt"))
            << "at " << point.x << ", " << point.z << ": "
            << (hit ? hit->collider->object().name + std::to_string(hit->point.y - point.y)
                    : "a hole");
      }
    }
  }
}

TEST(World, ARailThatGuardsABridgesApproachRunsOnIntoItsParapet) {
  Engine engine;
  engine.scene.Register("world", BuildWorld);
  engine.scene.LoadNow("world");
  const Map& map = engine.Shared<Map>();
  int guarded = 0;
  for (const Road& road : map.roads) {
    for (const Span& bridge : road.bridges) {
      // The second value points off the bridge: backwards along the road at its start, forwards at
      // its end.
      for (const auto& [end, away] : {std::pair{bridge.from, -1.0f}, {bridge.to, 1.0f}}) {
        for (float side : {-1.0f, 1.0f}) {
          const auto walled = [&](float along) {
            const Pose edge = road.centre.PoseAt(along, side * (road.HalfWidthAt(along) - 0.5f));
            return engine.physics
                .Raycast(edge.position + kUp * 0.5f, edge.rotation * kRight * side, 2)
                .has_value();
          };
          // Only a side that has a rail 12 m out is held to the rule; an approach without one is
          // passed over.
          if (!walled(end + away * 12)) continue;
          ++guarded;
          for (float out = 0.5f; out < 12; out += 1) {
            EXPECT_TRUE(walled(end + away * out))
                << road.name << ", " << out << " m off the bridge";
          }
        }
      }
    }
  }
  // Without this count the test would pass if no rail were found at all.
  EXPECT_GE(guarded, 2);
}

}  // namespace
}  // namespace boleia
