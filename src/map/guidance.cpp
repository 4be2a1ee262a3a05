#include "map/guidance.h"

namespace boleia {
namespace {

constexpr float kTollApproach = 60;  // m before the plaza's spread in which a route moves over
constexpr float kOwnSide = 0.5f;     // m off the centre line, from which each way has its nodes

// Where a route keeps to near a toll plaza, m right of the centre line: the outer lane, which
// pays. The inner one fines a truck without a tag.
float TollSideAt(const Road& road, float along) {
  float share = 0;
  for (const float toll : road.tolls) {
    share =
        std::max(share, SmoothStep(kTollReach + kTollApproach, kTollReach, std::abs(along - toll)));
  }
  return share * road.profile.LaneOffset(road.profile.lanes - 1) + road.SpreadAt(along);
}

class Builder {
 public:
  std::vector<GuidanceNode> nodes;

  int Add(Vec3 position) {
    nodes.push_back({position});
    return static_cast<int>(nodes.size()) - 1;
  }
  void Link(int from, int to) { nodes[from].neighbours.push_back(to); }
  void LinkBoth(int a, int b) {
    Link(a, b);
    Link(b, a);
  }

  void AddRoad(const Map& map, const Road& road, float spacing) {
    const int end = road.to >= 0 ? road.to : Add(map.sites[road.site].yard.pose.position);
    std::vector<Vec3> points = road.centre.Points();
    points.insert(points.begin(), nodes[road.from].position);
    points.push_back(nodes[end].position);
    const Course whole(std::move(points));
    const int links = std::max(1, static_cast<int>(std::round(whole.Length() / spacing)));
    last_ = {road.from, road.from};
    for (int i = 1; i < links; ++i) {
      const float along = whole.Length() * i / links;
      const Vec3 at = whole.At(along);
      const float side =
          road.tolls.empty() ? 0 : TollSideAt(road, road.centre.NearestTo(Flat(at)).along);
      if (side < kOwnSide) {
        Join(Add(at));
      } else {
        const Vec3 right = RightOf(whole.DirectionAt(along)) * side;
        Split(Add(at + right), Add(at - right));
      }
    }
    Join(end);
  }

 private:
  // The ends of the way ahead and of the way back, which are one node where the road is shared.
  struct Ends {
    int ahead, back;
  };

  void Join(int node) {
    if (last_.ahead == last_.back) {
      LinkBoth(last_.ahead, node);
    } else {
      Link(last_.ahead, node);
      Link(node, last_.back);
    }
    last_ = {node, node};
  }
  void Split(int ahead, int back) {
    Link(last_.ahead, ahead);
    Link(back, last_.back);
    last_ = {ahead, back};
  }

  Ends last_{};
};

}  // namespace

std::vector<GuidanceNode> GuidanceGraph(const Map& map, float spacing) {
  Builder builder;
  for (const Junction& junction : map.junctions) builder.Add(junction.position);
  for (const Road& road : map.roads) builder.AddRoad(map, road, spacing);
  return std::move(builder.nodes);
}

}  // namespace boleia
