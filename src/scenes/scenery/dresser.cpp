/*
 * Finds room on the map for scenery and passes what fits to the batcher. Stand and Grow test a
 * spot with Free, place something there and then claim the ground round it, so whatever comes
 * first keeps later things off. Run looks only at roads and water, and neither heeds claims nor
 * makes them. ReserveRoadSpots claims ground without placing anything, so it has to come before
 * the stages that it should hold back.
 */
#include "scenes/scenery/dresser.h"

#include "art/scenery/roadside.h"

namespace boleia::scenery {
namespace {

// Trucks that stray further than this from a road or a yard pass through what they meet, which
// spares the physics most of the map's trees.
constexpr float kSolidWithin = 30;
// Out of town a trunk stands beyond the verge and its ditch, where a truck that drifts off the road
// still has room to stop or steer back.
constexpr float kTreeLine = 9;

struct Needs {
  float room;         // claimed round it
  float setBack;      // from a road, so that no branch hangs in a truck's way
  bool trunk = true;  // solid
};

Needs NeedsOf(Plant plant) {
  switch (plant) {
    case Plant::Canopy:
      return {6, 22};
    case Plant::Grass:
      // With no room to claim, grass needs a free spot but leaves it free for others.
      return {0, kVergeWidth + 0.3f, false};
    case Plant::Banana:
      return {1, 4};
    case Plant::Cactus:
    case Plant::Bush:
    case Plant::FloweringBush:
    case Plant::Rock:
    case Plant::TermiteMound:
      return {1, 4, false};
    default:
      return {2, 5.5f};
  }
}

}  // namespace

bool Dresser::Free(Vec2 point, float radius) const {
  if (map.Clearance(point) < radius || map.Height(point) < kWaterLevel + 0.3f) return false;
  // The centre and four points on the rim stand for the whole circle, so a wide one is tested more
  // coarsely.
  for (Vec2 way : {Vec2(0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    if (claimed.Nearest(point + way * radius)) return false;
  }
  return true;
}

bool Dresser::Level(Vec2 point, float radius, float tolerance) const {
  for (float yaw = 0; yaw < 360; yaw += 45) {
    const float height = map.Height(point + Heading(yaw) * radius);
    // The rim is compared with the centre, not with itself: at a tolerance of 0.25, opposite sides
    // may still differ by 0.5.
    if (std::abs(height - map.Height(point)) > tolerance) return false;
  }
  return Free(point, radius);
}

bool Dresser::Arid(Vec2 point) const {
  int dry = 0;
  for (float yaw = 0; yaw < 360; yaw += 60)
    dry += map.CoverAt(point + Heading(yaw) * 170.0f) == Cover::DryGrass;
  // Four of the six points, 170 m out, have to be dry grass.
  return dry >= 4;
}

void Dresser::Claim(Vec2 point, float radius) {
  claimed.ForEachNear(point, radius, [&](int x, int z) {
    if (Distance(claimed.Position(x, z), point) < radius) claimed.At(x, z) = 1;
  });
}

void Dresser::Claim(const Plot& plot) {
  // Half the diagonal reaches the plot's corners however it is turned; the test inside then keeps
  // to the rectangle, where the distance is negative.
  claimed.ForEachNear(Flat(plot.pose.position), Length(plot.size) / 2, [&](int x, int z) {
    if (plot.DistanceTo(claimed.Position(x, z)) < 0) claimed.At(x, z) = 1;
  });
}

bool Dresser::Stand(const Model& model, Vec2 point, Vec2 facing, float radius) {
  if (!Free(point, radius)) return false;
  batcher.Place(model, {map.OnGround(point), facing});
  // Claims a metre more than was tested, which leaves a gap to the next thing.
  Claim(point, radius + 1);
  return true;
}

bool Dresser::Grow(Plant plant, Vec2 point, float size) {
  const Needs needs = NeedsOf(plant);
  // The set-back grows with the plant but the room doesn't: a default plant of size 1.5 needs 8.25
  // m of clearance and still 2 m of room.
  if (map.Clearance(point) < needs.setBack * size || !Free(point, needs.room)) return false;
  if (needs.trunk && map.DistanceToRoad(point) < kTreeLine && map.CoverAt(point) != Cover::Town) {
    return false;
  }
  const float away = std::min(map.DistanceToRoad(point), map.DistanceToPlot(point));
  batcher.Grow(plant, map.OnGround(point), size,
               away < kSolidWithin ? Contact::Solid : Contact::None);
  Claim(point, needs.room);
  return true;
}

void Dresser::Run(const Model& model, Vec2 from, Vec2 to, Contact contact) {
  // A whole number of pieces, at least one, each stretched or squeezed to fit: 2.4 lengths become
  // two pieces of 1.2.
  const float lengths = std::max(1.0f, std::round(Distance(from, to) / kRun));
  for (float i = 0; i < lengths; ++i) {
    const Vec2 a = Lerp(from, to, i / lengths), b = Lerp(from, to, (i + 1) / lengths);
    const auto clear = [&](Vec2 point) {
      return map.DistanceToRoad(point) > 1 && map.Height(point) > kWaterLevel;
    };
    // Leaves out this piece alone, so a fence goes on beyond the road or water.
    if (!clear(a) || !clear(b) || !clear((a + b) / 2.0f)) continue;
    batcher.Place(model, Placement::Between(map.OnGround(a), map.OnGround(b), kRun), contact);
  }
}

void ReserveRoadSpots(Dresser& dresser) {
  const Map& map = dresser.map;
  const auto reserve = [&](const RoadSpot& spot, float beside, float length) {
    // `beside` is added on both sides: with a half width of 5 m, a toll plaza claims 46 m by 70.
    const float halfWidth = map.roads[spot.road].HalfWidthAt(spot.along) + beside;
    dresser.Claim({spot.pose, {2 * halfWidth, length}});
  };
  for (const RoadSpot& spot : map.tollPlazas) reserve(spot, 18, 70);
  for (const RoadSpot& spot : map.speedCameras) reserve(spot, 4, 12);
  for (const RoadSpot& spot : map.busStops) reserve(spot, 7, 16);
  reserve(map.levelCrossing, 12, 40);
}

void Scatter(Random& random, float spacing, const std::function<void(Vec2)>& visit) {
  constexpr float kReach = Land::kLimit + 200;
  for (float z = -kReach; z < kReach; z += spacing) {
    for (float x = -kReach; x < kReach; x += spacing) {
      // The braces fix the order of the two draws, x before z. A `visit` that draws from the same
      // generator shifts the points that follow, so changing its draws changes the rest of the
      // map.
      visit({x + random.Value() * spacing, z + random.Value() * spacing});
    }
  }
}

}  // namespace boleia::scenery
