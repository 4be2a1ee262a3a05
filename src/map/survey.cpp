/*
 * Lays the towns and the roads between them as junctions and flat centre lines, and holds the
 * helpers that the stages share. Towns go first, because roads find street corners by the names
 * that LayStreets enters in junctionNames. Junctions start at height 0, and heights known so far
 * wait in givenHeights. Roads and roadSources grow together in AddRoad, so that one index serves
 * both.
 */
#include "map/survey.h"

#include <fmt/format.h>

namespace boleia {
namespace {

constexpr float kBlock = 110;      // from street to street
constexpr float kTownPlain = 240;  // how far round a town the land eases to its level
constexpr float kBendReach = 170;  // the most that a bend takes of the straights at its ends

// The area was made as whole blocks times kBlock; rounding removes what the division leaves over.
Vec2 BlocksOf(const Town& town) { return glm::round(town.area.size / kBlock); }

// Grid (0, 0) is a corner of the town, and halves are the middles of blocks. In a town of 4 by 3
// blocks, (1, 0) is (-110, -165) from the middle, before the town's turn.
Vec3 GridPoint(const Town& town, Vec2 grid) {
  return town.area.pose * Raised(grid * kBlock - town.area.size / 2.0f, 0);
}

Town ReadTownEntry(const Data& entry, const Relief& relief) {
  Town town{.id = entry.Key(), .name = entry.Get<std::string>("name")};
  town.style = entry["style"].OneOf<TownStyle>(
      {"industrial", "colonial", "modern", "beach", "village", "sertao", "riverside", "farmstead"});
  const Vec2 at = ReadMapPoint(entry["at"]), blocks = glm::round(entry.Get<Vec2>("blocks"));
  // The numbers are already rounded here, so 0.4 fails as 0 and 9.4 passes as 9.
  if (glm::clamp(blocks, 1.0f, 9.0f) != blocks) entry["blocks"].Fail("expected 1 to 9 each way");
  // LayTowns levels the land after each town, so without a given height a town near an earlier one
  // samples land that is already eased.
  const float height =
      entry.Has("height") ? entry["height"].Within(0, 300) : relief.height.Sample(at);
  town.area = {Facing(Raised(at, height), Heading(entry.Get("heading", 0.0f))), blocks * kBlock};
  return town;
}

void LayBlocks(Town& town, const RoadProfile& street, const Data& square) {
  const Size blocks(BlocksOf(town)), squareAt(square.As<Vec2>());
  if (glm::clamp(squareAt, Size(0), blocks - 1) != squareAt) square.Fail("is outside the town");
  // Half a street and one pavement go from each side: with 5 m and 3 m, 94 m of the 110 are left.
  const Vec2 size(kBlock - 2 * (street.HalfWidth() + street.pavement));
  for (int z = 0; z < blocks.y; ++z) {
    for (int x = 0; x < blocks.x; ++x) {
      const Plot block{{GridPoint(town, Vec2(x, z) + 0.5f), town.area.pose.rotation}, size};
      (Size(x, z) == squareAt ? town.square : town.blocks.emplace_back()) = block;
    }
  }
}

void Join(Survey& survey, Road road, int from, std::vector<Vec2> via, int to, const Data& source) {
  via.insert(via.begin(), Flat(survey.map.junctions[from].position));
  via.push_back(Flat(survey.map.junctions[to].position));
  // This also refuses a road from a junction to itself with no points between, while one that goes
  // round through other points is allowed.
  if (std::ranges::adjacent_find(via) != via.end()) source.Fail("has the same point twice");
  road.centre = RoundedCourse(via, kBendReach, kRoadSpacing);
  road.from = from;
  road.to = to;
  survey.AddRoad(std::move(road), source);
}

void LayStreets(Survey& survey, int index, const Road& street, const Data& entry) {
  const Town& town = survey.map.towns[index];
  const Size blocks(BlocksOf(town));
  for (int z = 0; z <= blocks.y; ++z) {
    for (int x = 0; x <= blocks.x; ++x) {
      const int junction = survey.AddJunction(Flat(GridPoint(town, Vec2(x, z))), index);
      survey.junctionNames[fmt::format("{} {} {}", town.id, x, z)] = junction;
      // Junctions are added row by row, so the neighbour in x is one index back and the one in z a
      // whole row back. With 3 blocks in x a row has 4 junctions, and the sixth, 5 places after
      // the first, joins 4 and 1 places after it. No other junction may be added inside these
      // loops.
      if (x > 0) Join(survey, street, junction - 1, {}, junction, entry);
      if (z > 0) Join(survey, street, junction - blocks.x - 1, {}, junction, entry);
    }
  }
}

int ReadJunction(const Survey& survey, const Data& name) {
  const auto found = survey.junctionNames.find(name.As<std::string>());
  if (found == survey.junctionNames.end()) name.Fail("names no junction");
  return found->second;
}

}  // namespace

// A town's junction takes the level of the town at once. Others have no given height unless
// LayRoads enters one.
int Survey::AddJunction(Vec2 at, int town) {
  const int index = std::ssize(map.junctions);
  map.junctions.push_back({.position = Raised(at, 0), .town = town});
  if (town >= 0) givenHeights[index] = map.towns[town].area.pose.position.y;
  return index;
}

int Survey::AddRoad(Road road, const Data& source) {
  const int index = std::ssize(map.roads);
  if (road.town >= 0) map.towns[road.town].streets.push_back(index);
  map.roads.push_back(std::move(road));
  roadSources.push_back(source);
  return index;
}

// Dirt roads alone start unpaved; LayDriveways then sets a driveway's surface from its site.
Road Survey::NewRoad(std::string name, RoadKind kind) const {
  return {std::move(name), kind, profiles[static_cast<int>(kind)], kind != RoadKind::Dirt};
}

int Survey::ReadTown(const Data& entry) const {
  if (!entry.Has("town")) return -1;
  std::vector<std::string_view> ids;
  for (const Town& town : map.towns) ids.push_back(town.id);
  return static_cast<int>(entry["town"].IndexIn(ids));
}

Vec2 Survey::ReadPoint(const Data& entry) const {
  const int town = ReadTown(entry);
  if (town < 0) return ReadMapPoint(entry["at"]);
  // Streets run from 0 to at most 9, so a point may lie up to two blocks, 220 m, outside even the
  // largest town.
  for (const Data& blocks : entry["grid"].Items()) blocks.Within(-2, 11);
  return Flat(GridPoint(map.towns[town], entry.Get<Vec2>("grid")));
}

RoadSpot Survey::NearestSpot(Vec2 point) const {
  RoadSpot spot;
  float least = kInfinity;
  for (int i = 0; i < std::ssize(map.roads); ++i) {
    if (map.roads[i].kind == RoadKind::Driveway) continue;
    const Course::Nearest nearest = map.roads[i].centre.NearestTo(point);
    // Of roads equally near, the first is kept. Without any road to choose from, the spot's road
    // stays -1.
    if (nearest.distance >= least) continue;
    least = nearest.distance;
    spot = {map.roads[i].centre.PoseAt(nearest.along), i, nearest.along};
  }
  // Seen from the pose, a negative x is on the left, so the pose turns round to bring the point to
  // its right. The distance along the road stays as it was.
  if ((spot.pose.Inverted() * Raised(point, 0)).x < 0) spot.pose.rotation *= AngleAxis(180, kUp);
  return spot;
}

void LayTowns(Survey& survey, const Data& towns) {
  for (const Data& entry : towns.Items()) {
    Town& town = survey.map.towns.emplace_back(ReadTownEntry(entry, survey.relief));
    const bool paved = entry.Get("paved", true);
    Road street = survey.NewRoad(town.name, paved ? RoadKind::Street : RoadKind::Dirt);
    street.town = std::ssize(survey.map.towns) - 1;
    LayBlocks(town, street.profile, entry["square"]);
    LayStreets(survey, street.town, street, entry);
    // Comes after the town's own height has been read, which may be a sample of this same land.
    survey.relief.Level(town.area, kTownPlain);
  }
}

void LayRoads(Survey& survey, const Data& roadsFile) {
  // All junctions are added before the first road, so a road may name any of them, whatever their
  // order.
  for (const Data& entry : roadsFile.Items("junction")) {
    const int junction = survey.AddJunction(ReadMapPoint(entry["at"]));
    survey.junctionNames[entry.Key()] = junction;
    if (entry.Has("height")) survey.givenHeights[junction] = entry["height"].Within(0, 300);
  }
  for (const Data& entry : roadsFile["road"].Items()) {
    // The words follow the order of RoadKind. Driveway has none, as those roads come from the
    // sites.
    const auto kind = entry["kind"].OneOf<RoadKind>({"highway", "country", "street", "dirt"});
    const auto via = entry.Has("via") ? ReadMapPoints(entry["via"]) : std::vector<Vec2>();
    Join(survey, survey.NewRoad(entry.Get<std::string>("name"), kind),
         ReadJunction(survey, entry["from"]), via, ReadJunction(survey, entry["to"]), entry);
  }
}

}  // namespace boleia
