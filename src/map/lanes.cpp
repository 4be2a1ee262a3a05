/*
 * Finds the lane point nearest a position, the shortest route between two such points, and the
 * single line that a route follows. Lane points and routes name lanes by their index in `lanes`,
 * so they hold only while that list stays as it is. A nearest search supplies the ends for Route,
 * and Trace turns its result into a course.
 */
#include "map/lanes.h"

#include <queue>

namespace boleia {
namespace {

// Facing straight against a lane counts as twice this many metres from it.
constexpr float kWrongWayCost = 8;

// With a facing, a lane 3 m away that runs against it costs 3 + 16 = 19 and loses to one 10 m away
// that runs with it. A zero facing adds 8 to all lanes alike, so distance alone decides. Without
// lanes the result keeps lane -1.
LanePoint NearestFacing(const std::vector<Lane>& lanes, Vec3 position, Vec3 facing) {
  LanePoint best;
  float least = kInfinity;
  for (int i = 0; i < std::ssize(lanes); ++i) {
    const Course& path = lanes[i].path;
    // No point of a path is farther from its start than the path is long, so this is the least
    // distance possible and skips the costly search.
    if (Distance(Flat(path.Points().front()), Flat(position)) - path.Length() > least) continue;
    const Course::Nearest nearest = path.NearestTo(Flat(position));
    const float cost =
        nearest.distance + kWrongWayCost * (1 - Dot(facing, path.DirectionAt(nearest.along)));
    if (cost >= least) continue;
    least = cost;
    best = {i, nearest.along};
  }
  return best;
}

}  // namespace

LanePoint LaneGraph::Nearest(Vec3 position) const { return NearestFacing(lanes, position, {}); }

LanePoint LaneGraph::Nearest(const Pose& pose) const {
  return NearestFacing(lanes, pose.position, pose.rotation * kForward);
}

std::optional<LaneRoute> LaneGraph::Route(LanePoint from, LanePoint to) const {
  // If the goal lies behind on the same lane, the search below has to come round to that lane
  // again.
  if (from.lane == to.lane && from.along <= to.along) {
    return LaneRoute{{from.lane}, from, to, to.along - from.along};
  }
  constexpr int kStart = -1;
  std::vector<float> distance(lanes.size(), kInfinity);  // to the start of each lane
  std::vector<int> previous(lanes.size(), kStart);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto leave = [&](int lane, float reached, int via) {
    reached += lanes[lane].path.Length();
    for (int next : lanes[lane].next) {
      if (reached >= distance[next]) continue;
      distance[next] = reached;
      previous[next] = via;
      open.emplace(reached, next);
    }
  };
  // Only the rest of the first lane counts: from 30 m along a lane of 100 m, the next ones start
  // at 70.
  leave(from.lane, -from.along, kStart);
  while (!open.empty() && open.top().second != to.lane) {
    const auto [reached, lane] = open.top();
    open.pop();
    // An entry is left in the queue when a shorter way to its lane turns up, and is skipped here.
    if (reached == distance[lane]) leave(lane, reached, lane);
  }
  if (open.empty()) return std::nullopt;

  LaneRoute route{{}, from, to, distance[to.lane] + to.along};
  for (int lane = to.lane; lane != kStart; lane = previous[lane]) route.lanes.push_back(lane);
  route.lanes.push_back(from.lane);
  std::ranges::reverse(route.lanes);
  return route;
}

Course LaneGraph::Trace(const LaneRoute& route) const {
  constexpr float kSamePoint = 0.05f;
  std::vector<Vec3> points{lanes[route.from.lane].path.At(route.from.along)};
  for (size_t i = 0; i < route.lanes.size(); ++i) {
    const Course& path = lanes[route.lanes[i]].path;
    const float from = i == 0 ? route.from.along : 0;
    const float to = i + 1 == route.lanes.size() ? route.to.along : kInfinity;
    for (size_t k = 0; k < path.Points().size(); ++k) {
      // Lanes meet end to start, so the first point of a later lane is dropped as a repeat of the
      // last one before it. Points too close to either end of the route go too, as the exact ends
      // are added separately.
      if (path.Along(k) > from + kSamePoint && path.Along(k) < to - kSamePoint) {
        points.push_back(path.Points()[k]);
      }
    }
  }
  points.push_back(lanes[route.to.lane].path.At(route.to.along));
  return Course(std::move(points));
}

}  // namespace boleia
