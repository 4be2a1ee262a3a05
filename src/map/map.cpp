/*
 * Builds the map from three data files in one run of the constructor, then answers lookups on the
 * result. The steps share a Survey that refers to the map under construction, and later ones build
 * on what earlier ones have put there, so their order matters. Descriptions that make no sound map
 * are reported against the data entry at fault.
 */
#include "map/map.h"

#include <stdexcept>

#include "engine/engine.h"
#include "map/survey.h"

namespace boleia {
namespace {

// Fills the profiles by position, so the order of these names decides which slot each one gets.
// Lanes, median and pavement may be left out and then count as 1, 0 and 0.
void ReadProfiles(Survey& survey, const Data& profiles) {
  RoadProfile* profile = survey.profiles.data();
  for (const char* kind : {"highway", "country", "street", "dirt", "driveway"}) {
    const Data entry = profiles[kind];
    *profile++ = {.lanes = entry.Has("lanes") ? static_cast<int>(entry["lanes"].Within(1, 2)) : 1,
                  .laneWidth = entry["laneWidth"].Within(3, 6),
                  .median = entry.Has("median") ? entry["median"].Within(0, 6) : 0,
                  .shoulder = entry["shoulder"].Within(0.5f, 4),
                  .pavement = entry.Has("pavement") ? entry["pavement"].Within(0, 6) : 0,
                  .speedLimit = entry["speedLimit"].Within(10, 130)};
  }
}

// Needs exactly one road across the rails. It runs once the roads are trimmed, since it stores a
// distance along one of them.
void LayRailway(Survey& survey, const Data& course) {
  constexpr float kSpacing = 8;
  Map& map = survey.map;
  map.railway = ReadCourse(course, kSpacing);
  for (int i = 0; i < std::ssize(map.roads); ++i) {
    const Course& road = map.roads[i].centre;
    const auto gap = [&](Vec3 point) { return map.railway.NearestTo(Flat(point)).distance; };
    const Vec3 nearest = *std::ranges::min_element(road.Points(), {}, gap);
    // Road points lie about this far apart, so a road that crosses the rails has one within reach.
    // A road that merely comes this close counts as well.
    if (gap(nearest) > kRoadSpacing) continue;
    if (map.levelCrossing.road >= 0) course.Fail("crosses more than one road");
    const Vec3 onRails = map.railway.At(map.railway.NearestTo(Flat(nearest)).along);
    // Going from the road to the rails and back finds a place between the road's points. The pose
    // waits for PlaceSpots, after the roads are graded.
    map.levelCrossing = {.road = i, .along = road.NearestTo(Flat(onRails)).along};
  }
  if (map.levelCrossing.road < 0) course.Fail("crosses no road");
}

std::vector<RoadSpot> ReadSpots(const Survey& survey, const Data& points) {
  std::vector<RoadSpot> spots;
  for (const Data& point : points.Items()) spots.push_back(survey.NearestSpot(ReadMapPoint(point)));
  return spots;
}

void MakeRoomForTolls(Survey& survey, const Data& points) {
  for (const Data& point : points.Items()) {
    const RoadSpot spot = survey.NearestSpot(ReadMapPoint(point));
    Road& road = survey.map.roads[spot.road];
    // A plaza needs its full reach of road on both sides, clear of the trimmed ends.
    if (spot.along < kTollReach || spot.along > road.centre.Length() - kTollReach) {
      point.Fail("is too near a junction");
    }
    road.tolls.push_back(spot.along);
  }
}

void PlaceSpots(Survey& survey, const Data& roadside) {
  Map& map = survey.map;
  map.tollPlazas = ReadSpots(survey, roadside["tollPlazas"]);
  map.speedCameras = ReadSpots(survey, roadside["speedCameras"]);
  map.busStops = ReadSpots(survey, roadside["busStops"]);
  RoadSpot& crossing = map.levelCrossing;
  crossing.pose = map.roads[crossing.road].centre.PoseAt(crossing.along);
}

// Moves the start onto the nearest lane but keeps the heading from the file, which may be up to 2
// degrees off the lane's. Lanes must be laid by now. The height of 0 does no harm, as distances to
// lanes are measured flat.
Start ReadStart(const Survey& survey, const Data& entry) {
  constexpr float kMostAskew = 2;
  const Map& map = survey.map;
  const float heading = entry.Get<float>("heading");
  const Pose wanted = Facing(Raised(survey.ReadPoint(entry), 0), Heading(heading));
  const Pose inLane = map.lanes.PoseAt(map.lanes.Nearest(wanted));
  if (std::abs(DeltaAngle(heading, YawOf(inLane.rotation * kForward))) > kMostAskew) {
    entry["heading"].Fail("is not the way that the road runs there");
  }
  const int town = survey.ReadTown(entry);
  return {entry.Key(),
          town < 0 ? entry.Get<std::string>("name") : map.towns[town].name,
          {inLane.position, wanted.rotation}};
}

}  // namespace

Map::Map(Engine& engine)
    : Map(engine.LoadData("map/land.toml"), engine.LoadData("map/roads.toml"),
          engine.LoadData("map/places.toml")) {}

Map::Map(const Data& landFile, const Data& roadsFile, const Data& placesFile) {
  Survey survey{*this, Relief(landFile)};
  ReadProfiles(survey, roadsFile["profile"]);
  LayTowns(survey, placesFile["town"]);
  LayRoads(survey, roadsFile);
  LayDriveways(survey, placesFile["site"]);
  // Driveways must exist by now, as they are arms too. Rails and tolls come after, because this
  // step changes distances along the roads.
  ShapeJunctions(survey);
  LayRailway(survey, roadsFile["railway"]["course"]);
  MakeRoomForTolls(survey, roadsFile["roadside"]["tollPlazas"]);
  GradeRoads(survey);
  PlaceSpots(survey, roadsFile["roadside"]);
  LayPlots(survey, placesFile["site"]);
  // Yards need their sites in place, and the outer lanes follow the spread at the tolls. The
  // starts below then look for their lanes.
  LayLanes(*this);
  for (const Data& entry : placesFile.Items("start")) starts.push_back(ReadStart(survey, entry));
  ShapeLand(survey);
  CoverLand(survey, landFile["region"]);
  // Comes last, since the steps above read the files as they go and entries still to be read would
  // be rejected.
  for (const Data* file : {&landFile, &roadsFile, &placesFile}) file->RejectUnread();
}

// The first site that matches by id or alias wins, in the order of `sites`. The reference points
// into that list.
const Site& Map::FindSite(std::string_view name) const {
  const auto found = std::ranges::find_if(sites, [&](const Site& site) {
    return site.id == name || std::ranges::count(site.aliases, name) > 0;
  });
  if (found == sites.end()) throw std::out_of_range("the map has no site " + std::string(name));
  return *found;
}

const Start& Map::FindStart(std::string_view id) const {
  const auto found = std::ranges::find(starts, id, &Start::id);
  if (found == starts.end()) throw std::out_of_range("the map has no start " + std::string(id));
  return *found;
}

// Compares heights 4 m to either side, hence 8 m for the upward part. Land that rises 1 m in 4
// along x gives (-2, 8, 0) before scaling, which leans away from the rise.
Vec3 Map::Normal(Vec2 point) const {
  const auto fall = [&](Vec2 step) { return Height(point - step) - Height(point + step); };
  return Normalized(Vec3(fall({Land::kStep, 0}), 2 * Land::kStep, fall({0, Land::kStep})));
}

}  // namespace boleia
