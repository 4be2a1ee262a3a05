// Road signs, worked out from the road network so that they always tell the truth.
#include <fmt/format.h>

#include <map>
#include <utility>

#include "art/scenery/signage.h"
#include "scenes/scenery/dresser.h"

namespace boleia::scenery {
namespace {

constexpr float kBeforeJunction = 36;
constexpr float kPostSpacing = 500;
// Spread evenly over the 70 m, this is a curve of about 125 m radius.
constexpr float kSharpBend = 32;  // degrees within kBendLength
constexpr float kBendLength = 70;

bool OutOfTown(const Road& road) { return road.town < 0 && road.kind != RoadKind::Driveway; }

// Metres by road from each junction to a town.
std::vector<float> DistancesTo(const Map& map, int town) {
  // All of the town's own junctions start at zero and the rest at infinity. Sweeps over the roads
  // then shorten the distances until one sweep changes nothing. A junction with no way to the town
  // stays at infinity.
  std::vector<float> metres;
  for (const Junction& junction : map.junctions)
    metres.push_back(junction.town == town ? 0 : kInfinity);
  // The exchange hands back the last sweep's result and clears it for the next.
  for (bool shortened = true; std::exchange(shortened, false);) {
    for (const Road& road : map.roads) {
      // With no junction at its far end, the road leads nowhere and has no index to look up.
      if (road.to < 0) continue;
      const float length = road.centre.Length();
      for (auto [a, b] : {std::pair{road.from, road.to}, std::pair{road.to, road.from}}) {
        if (metres[a] + length >= metres[b]) continue;
        metres[b] = metres[a] + length;
        shortened = true;
      }
    }
  }
  return metres;
}

// Works out the distances to all towns first, as both kinds of junction sign ask Beyond for them.
// A sign that stands claims the ground before it, so the order in Write gives junction signs first
// choice of place, then kilometre posts, then warnings.
class Signwriter {
 public:
  explicit Signwriter(Dresser& dresser) : dresser_(dresser), map_(dresser.map) {
    for (int town = 0; town < std::ssize(map_.towns); ++town)
      distances_.push_back(DistancesTo(map_, town));
  }

  void Write() {
    for (const Junction& junction : map_.junctions) {
      for (const Junction::Arm& arm : junction.arms) {
        if (!OutOfTown(map_.roads[arm.road])) continue;
        junction.town >= 0 ? TownGate(junction, arm) : Directions(junction, arm);
      }
    }
    for (const Road& road : map_.roads) {
      if (!OutOfTown(road)) continue;
      Posts(road);
      for (bool onward : {true, false}) Warnings(road, onward);
    }
  }

 private:
  struct Destination {
    const Town* town = nullptr;
    float metres = kInfinity;
  };

  // The nearest town to which the shortest way leaves by this arm.
  Destination Beyond(const Junction::Arm& arm) const {
    const Road& road = map_.roads[arm.road];
    // An arm that leaves is the start of its road; otherwise the road ends at this junction.
    const int here = arm.leaves ? road.from : road.to, there = arm.leaves ? road.to : road.from;
    Destination nearest;
    for (size_t town = 0; town < distances_.size(); ++town) {
      const std::vector<float>& metres = distances_[town];
      // True if going by this road is as short as the shortest way, with 1 m allowed for rounding.
      // With 5000 m from here and a road of 2000, the far end must be under 3001 m from the town.
      // For a town out of reach both sides are infinite and the test fails.
      const bool onTheWay = metres[there] + road.centre.Length() < metres[here] + 1;
      if (onTheWay && metres[here] < nearest.metres) nearest = {&map_.towns[town], metres[here]};
    }
    return nearest;
  }

  // On the right of those who drive `onward` (or against the road's direction), and facing them.
  bool Erect(const Model& sign, const Road& road, float along, bool onward, float radius) {
    // ErectOn counts on this refusal, as its shifts may run past the end of a short road.
    if (along < 0 || along > road.centre.Length() || road.BridgeAt(along)) return false;
    const float side = onward ? 1 : -1;
    const Pose at = road.centre.PoseAt(along, side * (road.HalfWidthAt(along) + radius + 2));
    const Vec2 facing = Flat(at.rotation * kForward) * -side;
    if (!dresser_.Stand(sign, Flat(at.position), facing, radius)) return false;
    // Keeps 28 m in front of the sign free, so that nothing placed later hides it from those
    // approaching.
    dresser_.Claim({Facing(at.position + Raised(facing * 14.0f, 0), facing), {2 * radius + 4, 28}});
    return true;
  }

  // At about that distance from the junction, for those arriving or leaving.
  void ErectOn(const Junction::Arm& arm, float away, bool arriving, Model sign, float radius) {
    const Road& road = map_.roads[arm.road];
    const Model& kept = dresser_.batcher.Keep(std::move(sign));
    // For 36 m these try 36, 51, 21, 66 and 6 m from the junction and stop at the first that will
    // do. If none does, there is no sign.
    for (float shift : {0, 15, -15, 30, -30}) {
      const float along = arm.leaves ? away + shift : road.centre.Length() - away - shift;
      // Someone arriving by a road that leaves the junction drives against its direction, so the
      // two flags must differ to mean onward.
      if (Erect(kept, road, along, arm.leaves != arriving, radius)) return;
    }
  }

  void Directions(const Junction& junction, const Junction::Arm& from) {
    std::vector<Legend> rows;
    int ways = 0;
    for (const Junction::Arm& arm : junction.arms) {
      if (&arm == &from || !OutOfTown(map_.roads[arm.road])) continue;
      ++ways;
      // From the heading on arrival, which is the reverse of the arm's outward direction, to that
      // of the way out. Positive is to the right, and anything within 35 degrees counts as
      // straight on.
      const float turn = DeltaAngle(YawOf(Raised(-from.outward, 0)), YawOf(Raised(arm.outward, 0)));
      const char* arrow = turn > 35    ? "arrow-right-bold"
                          : turn < -35 ? "arrow-left-bold"
                                       : "arrow-up-bold";
      if (const Town* town = Beyond(arm).town) rows.push_back({town->name, arrow, kSignalGreen});
    }
    // With a single way on there is nothing to choose, and so no sign.
    if (ways < 2 || rows.empty()) return;
    ErectOn(from, kBeforeJunction, true, MakeRoadSign(dresser_.lettering, rows, {9, 1.7f}, 2.6f),
            4.6f);
  }

  void TownGate(const Junction& junction, const Junction::Arm& arm) {
    const Town& town = map_.towns[junction.town];
    const Color color = dresser_.looks.towns[static_cast<size_t>(town.style)].accents.front();
    ErectOn(arm, 45, true, MakeNameWall(dresser_.lettering, town.name, color * 0.85f), 6);
    const auto [next, metres] = Beyond(arm);
    if (!next) return;
    std::string distance = fmt::format("{:.1f} km", metres / 1000);
    // Done before the name is joined on, so that a dot in a town's name survives. 12345 m reads
    // "12,3 km".
    std::ranges::replace(distance, '.', ',');
    const std::string text = next->name + "  " + distance;
    ErectOn(arm, 35, false,
            MakeRoadSign(dresser_.lettering, {{text, "arrow-up-bold", kSignalGreen}}, {7.4f, 1.3f},
                         2.4f),
            3.8f);
  }

  void Posts(const Road& road) {
    // A reference, so the sum below carries over to the next road of the same name, whose posts
    // continue the count.
    float& covered = covered_[road.name];
    // With 1200 m already covered, the first post stands 300 m along, at 1500 in all. That is 3
    // halves, written "1,5".
    for (float along = kPostSpacing - Repeat(covered, kPostSpacing); along < road.centre.Length();
         along += kPostSpacing) {
      const int halves = static_cast<int>(std::round((covered + along) / kPostSpacing));
      const std::string text = fmt::format("km\n{},{}", halves / 2, halves % 2 * 5);
      const Model& post =
          dresser_.batcher.Keep(MakeRoadSign(dresser_.lettering, {{text}}, {0.9f, 1.2f}, 1));
      for (bool onward : {true, false}) Erect(post, road, along, onward, 0.5f);
    }
    // Only after the loop, which needs the distance at the road's start.
    covered += road.centre.Length();
  }

  void Warnings(const Road& road, bool onward) {
    const float length = road.centre.Length();
    const auto at = [&](float driven) { return onward ? driven : length - driven; };
    // Against the road both yaws are half a turn off, which cancels in the difference, so a bend
    // keeps its sign for either driver.
    const auto yaw = [&](float driven) { return YawOf(road.centre.DirectionAt(at(driven))); };
    if (length > 220) {
      const int limit = static_cast<int>(road.profile.speedLimit);
      Erect(dresser_.batcher.Keep(MakeSpeedSign(dresser_.lettering, limit)), road, at(75), onward,
            0.7f);
    }
    for (float driven = 20; driven + 2 * kBendLength < length; driven += 20) {
      // Measures the stretch from 30 to 100 m past the sign. The loop's limit of 140 m keeps both
      // points on the road.
      const float bend = DeltaAngle(yaw(driven + 30), yaw(driven + 30 + kBendLength));
      if (std::abs(bend) < kSharpBend) continue;
      const Model& sign =
          dresser_.batcher.Keep(MakeWarningSign(dresser_.lettering, bend > 0 ? "redo" : "undo"));
      Erect(sign, road, at(driven), onward, 0.9f);
      // With the loop's own step this moves on 90 m, so that one bend isn't announced over and
      // over.
      driven += kBendLength;
    }
  }

  Dresser& dresser_;
  const Map& map_;
  std::vector<std::vector<float>> distances_;  // by town, then junction
  std::map<std::string, float> covered_;       // metres of each named road that have posts
};

}  // namespace

void DressSigns(Dresser& dresser) { Signwriter(dresser).Write(); }

}  // namespace boleia::scenery
