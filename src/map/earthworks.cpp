// Cuts and fills the land to carry the roads, the railway and the plots.
#include "map/survey.h"

namespace boleia {
namespace {

constexpr float kLevelMargin = 5;  // beside a road; more than a cell, so no slope reaches under it
constexpr float kBankSlope = 0.75f;
constexpr float kRailwayHalfWidth = 3, kRailwayBed = 0.25f;
constexpr float kBasinDepth = -4, kUnderDeck = 0.6f;

// What the works near a point of the grid ask of it.
struct Demand {
  float distance = Land::kFar;  // to the nearest
  float height = 0;             // of the nearest
  float weighted = 0;           // of them all, the nearer counting for more
  float weight = 0;

  void Add(float away, float level) {
    if (away >= Land::kFar) return;
    if (away < distance) distance = away, height = level;
    const float nearness = (Land::kFar - away) / (std::max(away, 0.0f) + 2);
    weighted += level * nearness * nearness;
    weight += nearness * nearness;
  }

  float Shape(float natural) const {
    if (weight == 0) return natural;
    const float level =
        Lerp(height, weighted / weight, SmoothStep(kLevelMargin, 20, distance)) - Land::kRoadBed;
    const float beyond = std::max(0.0f, distance - kLevelMargin);
    const float leeway = kBankSlope * beyond * beyond / (beyond + 8);
    // Rounds the brow of a cutting and the foot of a bank.
    const float rise = natural - level;
    const float held = level + Ratio(rise * leeway, std::sqrt(rise * rise + leeway * leeway));
    return Lerp(held, natural, SmoothStep(18, Land::kFar, distance));
  }
};

class Earthworks {
 public:
  explicit Earthworks(Land& land) : land_(land) {}

  void AddStrip(Vec3 a, Vec3 b, float halfWidth, bool onGround = true) {
    const Vec2 from = Flat(a), to = Flat(b);
    const float reach = Distance(from, to) / 2 + halfWidth + Land::kFar;
    demands_.ForEachNear((from + to) / 2.0f, reach, [&](int x, int z) {
      const Vec2 point = demands_.Position(x, z);
      const float t = NearestOnSegment(from, to, point);
      const float away = Distance(Lerp(from, to, t), point) - halfWidth;
      land_.roadDistance.At(x, z) = std::min<float>(land_.roadDistance.At(x, z), away);
      if (onGround) demands_.At(x, z).Add(away, Lerp(a.y, b.y, t));
    });
  }

  void AddRoad(const Road& road) {
    constexpr size_t kStride = 3;
    const std::vector<Vec3>& points = road.centre.Points();
    // The end of a bank is level, so it must dip to stay under a deck that slopes.
    const auto bed = [&](size_t i) {
      return points[i] - kUp * (road.BridgeAt(road.centre.Along(i)) ? kUnderDeck : 0);
    };
    for (size_t i = 0; i + 1 < points.size(); i += kStride) {
      const size_t end = std::min(i + kStride, points.size() - 1);
      const float along = road.centre.Along(i);
      AddStrip(bed(i), bed(end), road.HalfWidthAt(along) + road.profile.pavement,
               !road.BridgeAt(along) || !road.BridgeAt(road.centre.Along(end)));
    }
  }

  void AddJunction(const Junction& junction, const std::vector<Road>& roads) {
    float pavement = 0;
    for (const Junction::Arm& arm : junction.arms) {
      pavement = std::max(pavement, roads[arm.road].profile.pavement);
    }
    for (const Junction::Arm& arm : junction.arms) {
      const RoadProfile& profile = roads[arm.road].profile;
      AddStrip(junction.position, arm.mouth, profile.HalfWidth() + profile.pavement);
      // Along the corner, from just inside it.
      constexpr float kInset = 4;
      const auto inside = [&](size_t i) {
        return MoveTowards(arm.corner[std::min(i, arm.corner.size() - 1)], junction.position,
                           kInset);
      };
      for (size_t i = 0; i + 1 < arm.corner.size(); i += 2) {
        AddStrip(inside(i), inside(i + 2), kInset + pavement);
      }
    }
  }

  void AddPlot(const Plot& plot, bool ofSite) {
    const float reach = Length(plot.size) / 2 + Land::kFar;
    demands_.ForEachNear(Flat(plot.pose.position), reach, [&](int x, int z) {
      const float away = plot.DistanceTo(demands_.Position(x, z));
      if (ofSite) land_.plotDistance.At(x, z) = std::min<float>(land_.plotDistance.At(x, z), away);
      demands_.At(x, z).Add(away, plot.pose.position.y);
    });
  }

  void Shape(const Relief& relief) {
    land_.height.Fill([&](Vec2 point, int x, int z) {
      const float natural = relief.height.Sample(point), shaped = demands_.At(x, z).Shape(natural);
      // No bank spills into the water.
      return Lerp(std::min(natural, shaped), shaped,
                  SmoothStep(-6, 10, relief.waterDistance.Sample(point)));
    });
  }

 private:
  Land& land_;
  Grid<Demand> demands_{Land::kStep, {}};
};

// Deep water right up to the quay, whose wall hides the step.
void Dredge(Land& land, const Site& site) {
  constexpr float kLength = 60, kUnderQuay = 6, kShelf = 14;
  const Plot basin{site.plot.pose * Pose{{0, 0, kUnderQuay - (site.plot.size.y + kLength) / 2}},
                   {site.plot.size.x - kShelf, kLength}};
  land.height.ForEachNear(Flat(basin.pose.position), Length(basin.size), [&](int x, int z) {
    const float away = basin.DistanceTo(land.height.Position(x, z));
    const float bed = kBasinDepth + std::max(0.0f, away) * 0.6f;
    land.height.At(x, z) = std::min(land.height.At(x, z), bed);
  });
}

}  // namespace

void ShapeLand(Survey& survey) {
  Map& map = survey.map;
  Land& land = map.land;
  land.height = {Land::kStep, 0};
  land.roadDistance = land.plotDistance = {Land::kStep, Land::kFar};
  land.waterDistance = survey.relief.waterDistance;

  // Yards lie in the open rather than in pits, and a train is seen before it reaches the crossing.
  for (const Site& site : map.sites) survey.relief.Level(site.plot, 110);
  survey.relief.Level({map.levelCrossing.pose, Vec2(120)}, 230);

  Earthworks works(land);
  for (const Road& road : map.roads) works.AddRoad(road);
  for (const Junction& junction : map.junctions) works.AddJunction(junction, map.roads);
  for (const Site& site : map.sites) works.AddPlot(site.plot, true);
  for (const Town& town : map.towns) works.AddPlot(town.area, false);
  const std::vector<Vec3>& rails = map.railway.Points();
  for (size_t i = 1; i < rails.size(); ++i) {
    works.AddStrip(rails[i - 1] - kUp * kRailwayBed, rails[i] - kUp * kRailwayBed,
                   kRailwayHalfWidth);
  }
  works.Shape(survey.relief);
  for (const Site& site : map.sites) {
    if (site.OnQuay()) Dredge(land, site);
  }
}

}  // namespace boleia
