// Heights of the roads: as near the natural land as a loaded rig's climb and a smooth ride allow.
#include "engine/core/curve.h"
#include "map/survey.h"

namespace boleia {
namespace {

constexpr float kMeanGrade =
    0.055f;  // between two stations; the steepest part is half as much again
constexpr float kLeastCrestRadius = 420;
constexpr float kStationSpacing = 170;
constexpr float kLowestRoad = 2.5f, kBridgeHeight = 8;
constexpr float kBridgeFromWater = 20;
constexpr float kCrossingReach = 14;

// A point whose height is chosen; the road curves smoothly from one to the next.
struct Station {
  float height = 0;
  bool fixed = false;
};

// A station's place on a road.
struct Stake {
  Span span;  // level all along
  int station = 0;
  bool level = true;
};

// The lesser of two limits: mean grade, and the curvature of a cubic that is level at both ends.
// Over 170 m the grade decides, 9.35 m against 11.47; over 100 m the curve does, 3.97 m against
// 5.5. Stakes that touch allow no rise at all.
float GreatestRise(const Stake& a, const Stake& b) {
  const float run = std::max(0.0f, b.span.from - a.span.to);
  return std::min(kMeanGrade * run, run * run / (6 * kLeastCrestRadius));
}

// Works in three steps that must keep their order: the constructor places stations at their wanted
// heights, Relax pulls them within the allowed rises, and Apply writes the result into junctions,
// roads and railway. Roads that meet at a junction share its station, so easing one road can
// disturb another.
class Grader {
 public:
  // Junction stations are added before the roads are staked out, so a junction's index is also its
  // station's. The roads' `from` and `to` rely on this.
  explicit Grader(Survey& survey) : survey_(survey), map_(survey.map) {
    for (int i = 0; i < std::ssize(map_.junctions); ++i) {
      const auto given = survey.givenHeights.find(i);
      stations_.push_back(given == survey.givenHeights.end()
                              ? Station{Wanted(map_.junctions[i].position)}
                              : Station{given->second, true});
    }
    for (int i = 0; i < std::ssize(map_.roads); ++i) stakes_.push_back(StakeOut(i));
  }

  // Moves neighbouring stations towards each other until no rise is too great.
  void Relax() {
    // Each move may upset a neighbouring rise, hence the many rounds. Only the last one reports a
    // road, and only when more than 5 cm of excess is left.
    constexpr int kRounds = 400;
    for (int round = 0; round <= kRounds; ++round) {
      for (size_t road = 0; road < stakes_.size(); ++road) {
        for (size_t i = 1; i < stakes_[road].size(); ++i) {
          if (Ease(stakes_[road][i - 1], stakes_[road][i]) > 0.05f && round == kRounds) {
            survey_.roadSources[road].Fail("is too steep between the heights given at its ends");
          }
        }
      }
    }
  }

  void Apply() {
    for (size_t i = 0; i < map_.junctions.size(); ++i) {
      Junction& junction = map_.junctions[i];
      junction.position.y = stations_[i].height;
      for (Junction::Arm& arm : junction.arms) {
        arm.mouth.y = junction.position.y;
        for (Vec3& point : arm.corner) point.y = junction.position.y;
      }
    }
    for (size_t i = 0; i < map_.roads.size(); ++i) Raise(map_.roads[i].centre, Profile(stakes_[i]));
    // The roads are raised first, because the whole railway takes the height of the finished road
    // at the crossing.
    if (const RoadSpot& crossing = map_.levelCrossing; crossing.road >= 0) {
      Raise(map_.railway, {{{0, map_.roads[crossing.road].centre.At(crossing.along).y}}});
    }
  }

 private:
  float Wanted(Vec3 point) const {
    const float water = survey_.relief.waterDistance.Sample(Flat(point));
    const float sea = survey_.relief.seaDistance.Sample(Flat(point));
    // Within 85 m of water that is nearer than the sea, the road is kept high enough for a bridge.
    // Elsewhere the lower minimum applies.
    const float lowest = water < kStationSpacing / 2 && water < sea ? kBridgeHeight : kLowestRoad;
    return std::max(lowest, survey_.relief.height.Sample(Flat(point)) + Land::kRoadBed);
  }

  Stake NewStake(const Road& road, float along, float reach) {
    stations_.push_back({Wanted(road.centre.At(along))});
    return {{along - reach, along + reach}, static_cast<int>(stations_.size()) - 1, reach > 0};
  }

  std::vector<Stake> StakeOut(int index) {
    const Road& road = map_.roads[index];
    const float length = road.centre.Length();
    // A road with no junction at its far end uses its first station there too, so it ends at the
    // height where it began.
    std::vector<Stake> level{{{length, length}, road.to < 0 ? road.from : road.to}};
    for (float toll : road.tolls) level.push_back(NewStake(road, toll, kTollReach / 2));
    if (map_.levelCrossing.road == index) {
      level.push_back(NewStake(road, map_.levelCrossing.along, kCrossingReach));
    }
    // Tolls and the crossing were added after the road's end, and the gaps below are measured from
    // one stake to the next.
    std::ranges::sort(level, {}, [](const Stake& stake) { return stake.span.from; });

    std::vector<Stake> stakes{{{0, 0}, road.from}};
    for (const Stake& next : level) {
      const float from = stakes.back().span.to, run = next.span.from - from;
      // Rounding down keeps stations at least 170 m apart. A gap of 600 m makes 3 parts, with new
      // stakes at 200 and 400; a gap under 340 m gets none.
      const int parts = static_cast<int>(run / kStationSpacing);
      for (int i = 1; i < parts; ++i) stakes.push_back(NewStake(road, from + run * i / parts, 0));
      stakes.push_back(next);
    }
    return stakes;
  }

  // Returns by how much the rise was too great.
  float Ease(const Stake& from, const Stake& to) {
    Station &a = stations_[from.station], &b = stations_[to.station];
    const float rise = b.height - a.height, excess = std::abs(rise) - GreatestRise(from, to);
    if (excess <= 0) return 0;
    // Two free stations share the excess, so 2 m moves each by 1; beside a fixed one, the free one
    // moves the full 2. If both are fixed neither moves, and the excess stays for Relax to report.
    const float move = Sign(rise) * excess * (a.fixed || b.fixed ? 1 : 0.5f);
    if (!a.fixed) a.height += move;
    if (!b.fixed) b.height -= move;
    return excess;
  }

  Curve Profile(const std::vector<Stake>& stakes) const {
    const auto height = [&](size_t i) { return stations_[stakes[i].station].height; };
    const auto slope = [&](size_t i) {
      return (height(i + 1) - height(i)) / (stakes[i + 1].span.from - stakes[i].span.to);
    };
    Curve curve;
    for (size_t i = 0; i < stakes.size(); ++i) {
      const Span span = stakes[i].span;
      // A level stake needs a flat tangent to join its span without a kink; others take the mean
      // of the slopes on either side. The first and last stakes are level, so no slope is read
      // beyond the ends.
      const float tangent = stakes[i].level ? 0 : (slope(i - 1) + slope(i)) / 2;
      curve.keys.push_back({span.from, height(i), tangent, tangent});
      if (span.to > span.from) curve.keys.push_back({span.to, height(i)});
    }
    return curve;
  }

  // Course measures distance without height, so raising the points leaves each stake, toll and
  // crossing at the same distance along.
  static void Raise(Course& path, const Curve& profile) {
    std::vector<Vec3> points = path.Points();
    for (size_t i = 0; i < points.size(); ++i) points[i].y = profile.Evaluate(path.Along(i));
    path = Course(std::move(points));
  }

  Survey& survey_;
  Map& map_;
  std::vector<Station> stations_;           // the junctions come first
  std::vector<std::vector<Stake>> stakes_;  // by road
};

// Joins consecutive points near water into one span, from the first such point to the last. A
// single point gives a span of no length.
void FindBridges(Road& road, const Relief& relief) {
  bool wasOver = false;
  for (size_t i = 0; i < road.centre.Points().size(); ++i) {
    const Vec2 point = Flat(road.centre.Points()[i]);
    const bool over = relief.waterDistance.Sample(point) < kBridgeFromWater;
    if (over && !wasOver) road.bridges.push_back({road.centre.Along(i)});
    if (over) road.bridges.back().to = road.centre.Along(i);
    wasOver = over;
  }
}

}  // namespace

void GradeRoads(Survey& survey) {
  Grader grader(survey);
  grader.Relax();
  grader.Apply();
  for (Road& road : survey.map.roads) FindBridges(road, survey.relief);
}

}  // namespace boleia
