#include "map/guidance.h"

namespace boleia {

std::vector<GuidanceNode> GuidanceGraph(const Map& map, float spacing) {
  std::vector<GuidanceNode> nodes;
  const auto add = [&](Vec3 position) {
    nodes.push_back({position});
    return static_cast<int>(nodes.size()) - 1;
  };
  const auto link = [&](int a, int b) {
    nodes[a].neighbours.push_back(b);
    nodes[b].neighbours.push_back(a);
    return b;
  };
  for (const Junction& junction : map.junctions) add(junction.position);
  for (const Road& road : map.roads) {
    const int end = road.to >= 0 ? road.to : add(map.sites[road.site].yard.pose.position);
    std::vector<Vec3> points = road.centre.Points();
    points.insert(points.begin(), nodes[road.from].position);
    points.push_back(nodes[end].position);
    const Course whole(std::move(points));
    const int links = std::max(1, static_cast<int>(std::round(whole.Length() / spacing)));
    int last = road.from;
    for (int i = 1; i < links; ++i) last = link(last, add(whole.At(whole.Length() * i / links)));
    link(last, end);
  }
  return nodes;
}

}  // namespace boleia
