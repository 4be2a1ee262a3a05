/*
 * Dresses the whole real map once and checks every placed model against it. Dress fills a Batcher,
 * and All lists each model with its pose and scale, before anything is built into the scene.
 * Obstructs takes sample points from PointsOf and asks Driven whether a truck could come there.
 * Places at fault are gathered as text by Where, so that one run names them all instead of
 * stopping at the first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "map/map.h"
#include "scenes/scenery/batcher.h"
#include "scenes/scenery/scenery.h"

namespace boleia::scenery {
namespace {

using testing::IsEmpty;

// Whatever hangs higher than this above the road bed may reach over it.
constexpr float kTruckHeight = 4.4f;

std::string Where(Vec3 at) { return fmt::format("{:.0f} {:.1f} {:.0f}", at.x, at.y, at.z); }

// A truck that comes round the yard leaves through the gate aslant, and may turn either way.
bool BeforeAGate(const Map& map, Vec2 point) {
  // In the plot's own space the gate is on the +z side, and `out` is the distance beyond that
  // edge. The strip widens by one unit to each side for every unit out: at 5 out it reaches 7 past
  // either gatepost.
  return std::ranges::any_of(map.sites, [&](const Site& site) {
    const Vec3 local = site.plot.pose.Inverted() * Raised(point, site.plot.pose.position.y);
    const float out = local.z - site.plot.size.y / 2;
    return out > 2 && out < 8 && std::abs(local.x) < Site::kGateWidth / 2 + 2 + out;
  });
}

bool Driven(const Map& map, Vec2 point) {
  if (BeforeAGate(map, point)) return true;
  // Distances are negative inside a road. In town the outer 2.5 count as pavement, so a point is
  // driven on from 3.1 inside the edge; elsewhere 0.6 is enough.
  const float pavement = map.CoverAt(point) == Cover::Town ? 2.5f : 0;
  if (map.DistanceToRoad(point) < -pavement - 0.6f) return true;
  return map.DistanceToPlot(point) < 0 && std::ranges::any_of(map.sites, [&](const Site& site) {
           // A fuel station's pumps stand at the back of its yard.
           const bool pumps =
               site.kind == SiteKind::FuelStation && site.lot.DistanceTo(point) < 10.5f;
           return !pumps && site.yard.DistanceTo(point) < -0.5f;
         });
}

// What shows of it from close by, and the corners of what is solid.
std::vector<Vec3> PointsOf(const Model& model) {
  std::vector<Vec3> points;
  for (const Model::Part& part : model.parts) {
    if (part.coat != Coat::Matt || part.near > 0) continue;
    for (size_t i = 0; i < part.mesh.VertexCount(); ++i) {
      points.push_back(part.mesh.VertexAt(i).position);
    }
  }
  // Nine points for each solid: corners, middles of the sides and the centre, all at the height of
  // its pose. Without them a solid with no visible mesh would go unnoticed.
  for (const auto& [pose, size] : model.solids) {
    for (float x : {-0.5f, 0.0f, 0.5f}) {
      for (float z : {-0.5f, 0.0f, 0.5f}) points.push_back(pose * (size * Vec3(x, 0, z)));
    }
  }
  return points;
}

bool Obstructs(const Map& map, const Placed& placed) {
  const Bounds& bounds = placed.model->bounds;
  // The farthest the model can reach sideways from its foot, whichever way it is turned. Bounds
  // from (-1, 0, -2) to (3, 5, 1) give (3, 2) on the ground, so 3.6 at scale 1.
  const float reach = Length(Flat(glm::max(-bounds.min, bounds.max) * placed.at.scale));
  const Vec2 foot = Flat(placed.at.position);
  // Spares most of the work for things that stand well clear. Ground before a gate is still looked
  // at point by point.
  if (map.Clearance(foot) > reach && !BeforeAGate(map, foot)) return false;
  return std::ranges::any_of(PointsOf(*placed.model), [&](Vec3 local) {
    const Vec3 point = placed.at * local;
    // What rises no more than 0.1 above the road bed, such as a flat slab, can be driven over.
    const float above = point.y - map.Height(Flat(point)) - Land::kRoadBed;
    return above > 0.1f && above < kTruckHeight && Driven(map, Flat(point));
  });
}

TEST(Dressing, EverythingStandsOnTheGroundAndOutOfATrucksWay) {
  Engine engine;
  const Map& map = engine.Shared<Map>();
  const Batcher batcher = Dress(engine, map);
  std::vector<std::string> obstructing, adrift;
  for (const Placed& placed : batcher.All()) {
    const Vec3 foot = placed.at.position;
    if (Obstructs(map, placed)) obstructing.push_back(Where(foot));
    // Over water the surface counts as the ground, so that floating things are not taken to be
    // adrift.
    const float above = foot.y - std::max(map.Height(Flat(foot)), kWaterLevel);
    // A model that reaches below its own origin may have that origin above the ground by as much:
    // 0.5 below at a scale of 2 allows 1.
    const float footing = std::max(0.0f, -placed.model->bounds.min.y * placed.at.scale.y);
    if (above < -1 || above > footing + Land::kRoadBed + 0.05f) adrift.push_back(Where(foot));
  }
  EXPECT_THAT(obstructing, IsEmpty());
  EXPECT_THAT(adrift, IsEmpty());

  // Each site has its name up, and no stretch of road is bare.
  Grid<int> things(64, 0);
  std::vector<Vec3> signs;
  for (const auto& [model, at] : batcher.All()) {
    // A reach of 0 counts each thing in the one cell it stands in.
    things.ForEachNear(Flat(at.position), 0, [&](int x, int z) { ++things.At(x, z); });
    if (std::ranges::count(model->parts, Coat::Lettered, &Model::Part::coat) > 0)
      signs.push_back(at.position);
  }
  for (const Site& site : map.sites) {
    const auto atGate = [&](Vec3 sign) { return Distance(sign, site.entrance.position) < 22; };
    EXPECT_TRUE(std::ranges::any_of(signs, atGate)) << site.id;
  }
  for (const Road& road : map.roads) {
    for (float along = 0; along < road.centre.Length(); along += 100) {
      const Vec3 at = road.centre.At(along);
      // Sampled every 100 along the road, the cell around the point must hold at least 11 things,
      // unless the road is on a bridge there.
      EXPECT_TRUE(road.BridgeAt(along) || things.Nearest(Flat(at)) > 10) << Where(at);
    }
  }
}

}  // namespace
}  // namespace boleia::scenery
