/*
 * Builds the map from its three data files and checks the geometry that driving depends on: routes
 * between sites, joins between lanes, grades and bends, junction corners, yards and gates. The
 * fixture reads the files as they are, and its tests sample lanes and yards at fixed steps against
 * limits in metres and angles. The last test uses the same file helper to put in one mistake at a
 * time and expects the map's constructor to refuse it.
 */
#include "map/map.h"

#include <gmock/gmock.h>

#include "support/data_file.h"

namespace boleia {
namespace {

Data File(const std::string& name, const std::string& from = "", const std::string& to = "") {
  return DataFile("map/" + name, from, to);
}

class MapTest : public testing::Test {
 protected:
  const Map map{File("land.toml"), File("roads.toml"), File("places.toml")};
};

TEST_F(MapTest, EverySiteIsReachedFromEverySiteAndEveryStart) {
  float length = 0;
  for (const Road& road : map.roads) length += road.centre.Length();
  EXPECT_GT(length, 25000);
  ASSERT_EQ(map.starts.size(), 9);

  // Sites are entered at their stops and left from their spawns, so the two lists differ, and
  // starting places serve only as origins.
  std::vector<LanePoint> stops, origins;
  for (const Site& site : map.sites) stops.push_back(map.lanes.Nearest(site.stop));
  for (const Site& site : map.sites) origins.push_back(map.lanes.Nearest(site.spawn));
  for (const Start& start : map.starts) origins.push_back(map.lanes.Nearest(start.pose));
  for (LanePoint from : origins) {
    for (LanePoint to : stops)
      ASSERT_TRUE(map.lanes.Route(from, to)) << from.lane << " " << to.lane;
    // The loop above has just asserted a route to every stop, so the optional holds a value here.
    const LaneRoute route = *map.lanes.Route(from, stops.front());
    // The stated length of a route must agree with the path traced along it to within 1 m.
    EXPECT_NEAR(map.lanes.Trace(route).Length(), route.length, 1);
  }
}

TEST_F(MapTest, LanesJoinUpAndNoneTrapsTraffic) {
  const std::vector<Lane>& lanes = map.lanes.lanes;
  for (const Lane& lane : lanes) {
    ASSERT_FALSE(lane.next.empty());
    for (int next : lane.next) {
      EXPECT_LT(Distance(lane.path.Points().back(), lanes[next].path.At(0)), 0.01f);
      ASSERT_LT(Angle(lane.path.DirectionAt(kInfinity), lanes[next].path.DirectionAt(0)), 8);
    }
    // A lane open to all must lead to at least one other open lane, or ordinary traffic would have
    // nowhere to go at its end.
    const auto open = [&](int next) { return !lanes[next].restricted; };
    EXPECT_TRUE(lane.restricted || std::ranges::any_of(lane.next, open));
    // Lanes that belong to no road have a negative index, which must not reach the list of roads.
    if (lane.road >= 0 && map.roads[lane.road].kind == RoadKind::Highway) {
      EXPECT_FALSE(lane.restricted);
    }
  }
}

TEST_F(MapTest, GradesAndBendsSuitALoadedRig) {
  constexpr float kStep = 4;
  float steepest = 0;
  for (const Lane& lane : map.lanes.lanes) {
    for (float along = 0; along + kStep < lane.path.Length(); along += kStep) {
      const Vec3 a = lane.path.DirectionAt(along), b = lane.path.DirectionAt(along + kStep);
      const Vec2 at = Flat(lane.path.At(along));
      SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
      // The y of a unit direction is the sine of the slope, so 0.09 is a grade of about 9%.
      steepest = std::max(steepest, std::abs(a.y));
      ASSERT_LT(std::abs(a.y), 0.09f);
      // Over 4 m the slope may change by 4 / 300, about 0.013, which corresponds to a vertical
      // curve of 300 m radius.
      ASSERT_LT(std::abs(b.y - a.y), kStep / 300) << "a crest or a dip";
      const float turn = Radians(std::abs(DeltaAngle(YawOf(a), YawOf(b))));
      // An arc of length s and radius r turns by s / r, so lanes of a road need a radius above 45
      // m, which is about 5 degrees in 4 m; the others need 10 m, about 23 degrees.
      ASSERT_LT(turn, kStep / (lane.road >= 0 ? 45 : 10));
    }
  }
  // Guards against a flat map, on which the limits above would hold without testing anything.
  EXPECT_GT(steepest, 0.06f) << "there are hills";
}

// The trailer's axle is dragged behind a kingpin that keeps to the lane.
TEST_F(MapTest, ATrailerClearsTheCornersOfEveryJunction) {
  constexpr float kWheelbase = 9.5f, kHalfWidth = 1.3f;
  for (const Lane& lane : map.lanes.lanes) {
    if (lane.junction < 0) continue;
    const Course& onward = map.lanes.lanes[lane.next.front()].path;
    const Junction& junction = map.junctions[lane.junction];
    // The rig starts straight, with its axle a wheelbase behind the kingpin.
    Vec3 axle = lane.path.At(0) - lane.path.DirectionAt(0) * kWheelbase;
    float least = kInfinity;
    // Runs a wheelbase past the end of the lane, so the axle too gets through the bend after the
    // kingpin has left it.
    for (float along = 0; along < lane.path.Length() + kWheelbase; along += 0.5f) {
      const float beyond = along - lane.path.Length();
      // Measured from the kingpin towards the axle's last place, so the axle trails at the
      // wheelbase and cuts inside the curve, as a towed one does.
      axle = MoveTowards(beyond < 0 ? lane.path.At(along) : onward.At(beyond), axle, kWheelbase);
      for (const Junction::Arm& arm : junction.arms) {
        least = std::min(least, Course(arm.corner).NearestTo(Flat(axle)).distance);
      }
    }
    // The path is that of the axle's middle, so half its width has to fit between it and the
    // nearest corner.
    ASSERT_GT(least, kHalfWidth) << junction.position.x << ", " << junction.position.z;
  }
}

TEST_F(MapTest, YardsAreLevelAndHoldARigAtAnyHeading) {
  for (const Site& site : map.sites) {
    SCOPED_TRACE(site.id);
    for (float heading = 0; heading < 360; heading += 15) {
      // Points behind, at and ahead of the spawn, 1.5 m to one side, stand for the length of a
      // rig.
      for (float ahead : {-20, 0, 8}) {
        const Vec3 point = site.SpawnFacing(heading) * Vec3(1.5f, 0, ahead);
        // Distances are negative inside the yard, so each point keeps at least 2 m from its edge.
        ASSERT_LT(site.yard.DistanceTo(Flat(point)), -2);
        ASSERT_NEAR(map.Height(Flat(point)), point.y - Land::kRoadBed, 0.05f);
      }
    }
    if (site.OnQuay()) {
      EXPECT_LT(map.Height(Flat(site.plot.At(0, -1.1f))), kWaterLevel - 2);
    }
  }
  EXPECT_NEAR(YawOf(map.FindSite("FazendaVarno").spawn.rotation * kForward), 43, 0.01f);
  EXPECT_THROW(map.FindSite("Atlantida"), std::out_of_range);

  const auto& [west, east] = map.ferryBerths;
  const Vec3 across = west.Inverted() * east.position;
  // Seen from the west berth, the other lies straight ahead: the length equals z only if x and y
  // are close to zero.
  EXPECT_NEAR(Length(across), across.z, 0.01f) << "the docks face each other, on one level";
}

// A truck loaded facing near enough the way out has only to drive on, its corners clear of the
// posts.
TEST_F(MapTest, ABayThatFacesTheGateLeadsStraightOutOfIt) {
  constexpr float kHalfTruck = 1.25f, kAhead = 5, kBehind = 5;
  for (const Site& site : map.sites) {
    SCOPED_TRACE(site.id);
    const Vec2 out = Flat(site.entrance.rotation * kForward);
    for (float heading = 0; heading < 360; heading += 15) {
      SCOPED_TRACE(heading);
      const Pose bay = site.BayFacing(heading, kAhead, kBehind);
      const Vec2 along = Flat(bay.rotation * kForward);
      const float outward = Dot(along, out);
      // Skips headings more than about 45 degrees off the way out, and keeps the divisor below
      // well away from zero.
      if (outward < 0.7f) continue;
      ASSERT_GT(Distance(bay.position, site.SpawnFacing(heading).position), 1);
      // Opposite corners of the truck, the left one behind and the right one ahead.
      for (const Vec3 corner : {Vec3(-kHalfTruck, 0, -kBehind), Vec3(kHalfTruck, 0, kAhead)}) {
        EXPECT_LT(site.yard.DistanceTo(Flat(bay * corner)), -1);
      }
      const Vec2 gate = Flat(site.entrance.position);
      // Follows the truck's heading from the bay to the line of the gate. Dividing by `outward`
      // lengthens the way for a slanting course.
      const Vec2 crossing =
          Flat(bay.position) + along * (Dot(gate - Flat(bay.position), out) / outward);
      // A slanting truck takes up more of the gate: at 0.7 its half width of 1.25 m becomes about
      // 1.8 m.
      EXPECT_LT(Distance(crossing, gate) + kHalfTruck / outward, Site::kGateWidth / 2);
      EXPECT_NEAR(map.Height(Flat(bay.position)), bay.position.y - Land::kRoadBed, 0.05f);
    }
    const float away = YawOf(Raised(-out, 0));
    // Facing away from the gate there is nothing to line up with, so the bay is the plain spawn.
    EXPECT_EQ(site.BayFacing(away, kAhead, kBehind).position, site.SpawnFacing(away).position);
    const float inLine = YawOf(Raised(out, 0));
    EXPECT_EQ(site.BayFacing(inLine, 30, 60).position, site.SpawnFacing(inLine).position)
        << "a rig too long for the yard";
  }
}

TEST(MapData, MistakesAreRefusedWithFileAndLine) {
  const struct {
    std::string file, from, to, problem;
  } mistakes[] = {
      {"roads.toml", R"(to = "Cais")", R"(to = "Caes")", "names no junction"},
      {"roads.toml", "height = 2.5", "height = 90", "too steep"},
      {"roads.toml", "[[-95, 190],", "[[-20, 110],", "too sharp"},
      {"roads.toml", "[[-620, -25]", "[[-860, -25]", "too near a junction"},
      {"roads.toml", "[[-610, -790]", "[[-1100, -700]", "more than one road"},
      {"roads.toml", "[[-95, 190],", "[[-95, 1e30],", "expected a number from"},
      {"places.toml", "[-1560, 1386]", "[-1560, 1700]", "must be beside a road"},
      {"places.toml", "[-400, -470]", "[-470, -470]", "too close together"},
      {"places.toml", "[-600, -420], heading = 90", "[-600, -420], heading = 60", "the road runs"},
      {"places.toml", R"(kind = "garage")", "kind = \"garage\"\npavd = false", "pavd"},
  };
  for (const auto& mistake : mistakes) {
    // Only the file that the row names is changed; the other two are read as they are, so the
    // error can come from nothing else.
    const auto read = [&](const char* name) {
      return name == mistake.file ? File(name, mistake.from, mistake.to) : File(name);
    };
    EXPECT_THAT([&] { Map(read("land.toml"), read("roads.toml"), read("places.toml")); },
                testing::ThrowsMessage<DataError>(
                    testing::ContainsRegex("toml:[0-9]+.*" + mistake.problem)))
        << mistake.to;
  }
}

}  // namespace
}  // namespace boleia
