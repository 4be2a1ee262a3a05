// Joins the sites to the roads and lays out their plots.
#include "map/survey.h"

namespace boleia {
namespace {

constexpr float kYard = 58, kLotDepth = 30, kPortWidth = 130, kDockApron = 22;
constexpr float kSharesJunction = 30;  // nearer than this, a driveway becomes one of its arms
constexpr float kFarthestFromRoad = 120;

Site ReadSite(const Data& entry) {
  Site site{.id = entry.Key(), .caption = entry.Get<std::string>("caption")};
  // The words stand in the order of SiteKind, which is how a word finds its kind. A new kind needs
  // the same place in both lists.
  site.kind = entry["kind"].OneOf<SiteKind>(
      {"farm",         "grain-farm",  "ranch",        "sawmill",  "depot",        "factory",
       "cement-works", "refinery",    "port",         "market",   "supermarket",  "restaurant",
       "fast-food",    "inn",         "hospital",     "police",   "council-yard", "building-site",
       "tyre-shop",    "repair-shop", "fuel-station", "workshop", "truck-wash",   "trailer-yard",
       "garage",       "ferry-dock"});
  entry.Read("aliases", site.aliases);
  entry.Read("paved", site.paved);
  return site;
}

// Returns the junction that now parts the road.
int Split(Survey& survey, const RoadSpot& spot) {
  // This refers into map.roads, which AddRoad may move as it grows, so it must not be used after
  // that call.
  Road& first = survey.map.roads[spot.road];
  const int junction = survey.AddJunction(Flat(spot.pose.position), first.town);
  Road second = first;
  // The far part has to be taken before the road is cut short. A 300 m road split at 120 m keeps
  // its index for the first 120 m, and the other 180 m become a new road that inherits the old far
  // junction.
  second.centre = first.centre.Resampled(spot.along, first.centre.Length(), kRoadSpacing);
  first.centre = first.centre.Resampled(0, spot.along, kRoadSpacing);
  first.to = second.from = junction;
  // The source is copied, as AddRoad appends to the very list it comes from.
  survey.AddRoad(std::move(second), Data(survey.roadSources[spot.road]));
  return junction;
}

// On a 200 m road, a spot at 25 m uses the junction at the start, one at 175 m the junction at the
// end, and one at 100 m splits the road. Where both ends are near enough, the start wins.
int JunctionFor(Survey& survey, const RoadSpot& spot) {
  const Road& road = survey.map.roads[spot.road];
  if (spot.along < kSharesJunction) return road.from;
  if (spot.along > road.centre.Length() - kSharesJunction) return road.to;
  return Split(survey, spot);
}

// Everything is measured back from the entrance, which is the driveway's last point and faces
// against its direction. A common site is 88 m deep, so its plot is centred 44 m behind the gate,
// its yard 29 m and its lot 73 m. A port is wider, but its yard is not.
void LayPlot(Site& site, const Course& driveway) {
  const float width = site.kind == SiteKind::Port ? kPortWidth : kYard;
  const float lot = site.kind == SiteKind::FerryDock ? kDockApron : kLotDepth;
  site.entrance = Facing(driveway.Points().back(), -Flat(driveway.DirectionAt(0)));
  const auto behind = [&](float metres) { return site.entrance * Pose{{0, 0, -metres}}; };
  site.plot = {behind((kYard + lot) / 2), {width, kYard + lot}};
  site.yard = {behind(kYard / 2), {kYard, kYard}};
  site.lot = {behind(kYard + lot / 2), {width, lot}};
  // SpawnFacing measures from the yard, so the yard must be set by now.
  site.stop = site.SpawnFacing(YawOf(site.entrance.rotation * kRight));
}

void CheckClear(const Map& map, const Site& site, const Data& entry) {
  for (const Road& road : map.roads) {
    if (&road == &map.roads[site.driveway]) continue;
    for (Vec3 point : road.centre.Points()) {
      if (site.plot.DistanceTo(Flat(point)) < road.profile.HalfWidth() + kVergeWidth) {
        entry.Fail("lies on the road '" + road.name + "'");
      }
    }
  }
  for (const Site& other : map.sites) {
    if (&other == &site) continue;
    // This plot's corners and middle are measured against the other plot. LayPlots checks every
    // site in turn, so a small plot inside a large one is found when the small one's turn comes.
    for (Vec2 at : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(0)}) {
      if (other.plot.DistanceTo(Flat(site.plot.At(at.x, at.y))) < 2 * kVergeWidth) {
        entry.Fail("lies on the site '" + other.id + "'");
      }
    }
  }
}

}  // namespace

Pose Site::SpawnFacing(float heading) const {
  // The middle of the yard is kept 14 m to the left of the heading, which makes the way round
  // anticlockwise.
  const Vec2 direction = Heading(heading);
  return Facing(yard.pose.position + Raised(RightOf(direction) * kLoopRadius, 0), direction);
}

Pose Site::Dock() const {
  constexpr float kShortOfLot = 10;  // m to the yard's back
  // In a yard 58 m deep this is 19 m behind its middle, so 48 m in from the gate. The half turn
  // makes the pose face the buildings.
  return yard.pose * Pose{{0, 0, kShortOfLot - yard.size.y / 2}, Euler(0, 180, 0)};
}

Pose Site::BayFacing(float heading, float ahead, float behind) const {
  constexpr float kWidestTurn = 60;  // degrees from the way out; the gate then still spans 12 m
  constexpr float kInside = 6;       // m from the front of the rig back to the gate
  constexpr float kClear = 2;        // m of yard kept round the rear
  const Vec2 direction = Heading(heading);
  // The cosine of the angle between the heading and the way out: 1 is straight out, 0.5 is the
  // widest turn allowed.
  const float outward = Dot(direction, Flat(entrance.rotation * kForward));
  if (outward < std::cos(Radians(kWidestTurn))) return SpawnFacing(heading);
  // Dividing by the cosine keeps the front 6 m inside the gate, measured square to it. Straight
  // out with 5 m ahead puts the pose 11 m in; at 60 degrees it lies 12 + 5 = 17 m back along the
  // heading.
  const Vec2 at = Flat(entrance.position) - direction * (kInside / outward + ahead);
  // Distances inside the yard are negative. Straight out with 5 m ahead and 46 m behind, the rear
  // is 57 m in, only 1 m from the back of the yard, and the rig goes to SpawnFacing instead.
  if (yard.DistanceTo(at - direction * behind) > -kClear) return SpawnFacing(heading);
  return Facing(Raised(at, yard.pose.position.y), direction);
}

void LayDriveways(Survey& survey, const Data& sites) {
  Map& map = survey.map;
  for (const Data& entry : sites.Items()) {
    // The next emplace_back may move the sites, so this reference holds for one round of the loop
    // only.
    Site& site = map.sites.emplace_back(ReadSite(entry));
    site.town = survey.ReadTown(entry);
    const Vec2 at = survey.ReadPoint(entry);
    const RoadSpot spot = survey.NearestSpot(at);
    const float distance = Distance(at, Flat(spot.pose.position));
    // Below 1 m there would be hardly a direction for the driveway to take.
    if (distance < 1 || distance > kFarthestFromRoad) entry.Fail("must be beside a road");

    Road driveway = survey.NewRoad(site.caption, RoadKind::Driveway);
    driveway.paved = site.paved;
    driveway.site = std::ssize(map.sites) - 1;
    // This may split a road and add to map.roads, so the driveway stays a local value until it is
    // complete.
    driveway.from = JunctionFor(survey, spot);
    const Vec3 start = map.junctions[driveway.from].position;
    const Vec2 outward = Normalized(at - Flat(start));
    // The point sets only the direction here, and the line runs 120 m whatever its distance.
    // LayPlots puts the gate at the end that the centre line has by then.
    driveway.centre = Course({start, start + Raised(outward * kFarthestFromRoad, 0)});
    site.driveway = survey.AddRoad(std::move(driveway), entry);
  }
}

void LayPlots(Survey& survey, const Data& sites) {
  Map& map = survey.map;
  const std::vector<Data> entries = sites.Items();
  // Every plot must be laid before the first check, since CheckClear compares a site with all the
  // others. The entries match the sites by index because LayDriveways added them in the same
  // order.
  for (Site& site : map.sites) LayPlot(site, map.roads[site.driveway].centre);
  size_t docks = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    Site& site = map.sites[i];
    CheckClear(map, site, entries[i]);
    site.spawn = site.SpawnFacing(entries[i].Get("heading", YawOf(site.stop.rotation * kForward)));
    if (site.kind != SiteKind::FerryDock) continue;
    if (docks == map.ferryBerths.size()) entries[i].Fail("is a third ferry dock");
    // Berths are given out in the order of the entries. Each lies at the middle of the plot's back
    // edge and faces away from the gate.
    map.ferryBerths[docks++] =
        Facing(site.plot.At(0, -1), -Flat(site.entrance.rotation * kForward));
  }
}

}  // namespace boleia
