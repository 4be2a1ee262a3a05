/*
 * Plans a drive over the lane graph and sets a speed for each point of it. PlanItinerary has
 * ChooseRoute pick the lanes, turns them into a line, lets FromBeside adapt its start and LeadTo
 * its end, and has Even space its points. LimitsAlong then gives the points their limits by index,
 * and Pace lowers these for bends and braking, so both need the evenly spaced line. Afterwards
 * SpeedAt, CurvatureAt and Follow answer questions about a place on the line, given in metres from
 * its start.
 */
#include "play/itinerary.h"

#include "map/lanes.h"
#include "play/player.h"

namespace boleia {
namespace {

constexpr float kSpacing = 1.5f;  // m
constexpr float kCornering = 2;   // m/s² sideways
// A truck runs wide of a tight corner unless it crawls.
constexpr float kTightCornering = 0.8f, kTightRadius = 14;
constexpr float kUnderTheLimit = 3;  // km/h
constexpr float kOffRoadKmh = 15, kGivingWayKmh = 20;
constexpr float kOnTheLane = 1.5f;     // m: a goal this near needs no way of its own
constexpr float kCandidateMargin = 9;  // m beyond the nearest lane
// In metres of driving: for each metre to a lane, and for facing straight against it.
constexpr float kJoiningCost = 60, kTurningCost = 3000;

struct Candidate {
  LanePoint point;
  float distance;
};

// The lanes that pass about as near as the nearest, that one first.
std::vector<Candidate> LanesNear(const LaneGraph& graph, Vec3 position) {
  std::vector<Candidate> found;
  for (int i = 0; i < std::ssize(graph.lanes); ++i) {
    const Course::Nearest nearest = graph.lanes[i].path.NearestTo(Flat(position));
    if (!graph.lanes[i].overtaking) found.push_back({{i, nearest.along}, nearest.distance});
  }
  std::ranges::stable_sort(found, {}, &Candidate::distance);
  // With the nearest lane 2 m away, lanes up to 11 m away stay in the choice.
  const float farthest = found.front().distance + kCandidateMargin;
  std::erase_if(found, [&](const Candidate& lane) { return lane.distance > farthest; });
  return found;
}

// Takes the graph by value, because it cuts the links into overtaking lanes. The lanes themselves
// stay, so the indices in the route also fit the caller's graph.
LaneRoute ChooseRoute(LaneGraph graph, const Pose& from, Vec3 goal) {
  for (Lane& lane : graph.lanes) {
    std::erase_if(lane.next, [&](int next) { return graph.lanes[next].overtaking; });
  }
  const std::vector<Candidate> starts = LanesNear(graph, from.position);
  // Ends are tried from the nearest outwards, and the first that can be reached wins, even if a
  // farther one would make a shorter drive.
  for (const Candidate& end : LanesNear(graph, goal)) {
    std::optional<LaneRoute> best;
    float least = kInfinity;
    for (const Candidate& start : starts) {
      const std::optional<LaneRoute> route = graph.Route(start.point, end.point);
      const float turn =
          Angle(from.rotation * kForward, graph.PoseAt(start.point).rotation * kForward) / 180;
      // A lane 3 m away that faces the vehicle's way costs 180, and one 1 m away that faces
      // against it 60 + 3000. The second wins only if its route is over 2880 m shorter.
      const float cost = start.distance * kJoiningCost + turn * kTurningCost;
      if (!route || route->length + cost >= least) continue;
      least = route->length + cost;
      best = route;
    }
    if (best) return *best;
  }
  throw PlayError("no road leads there");
}

// Leaves the line early enough to make for a goal that lies beside it.
Course LeadTo(const Course& line, Vec3 goal) {
  const float aside = Distance(Flat(line.Points().back()), Flat(goal));
  if (aside < kOnTheLane) return line;
  // A goal 10 m aside is made for from 20 m before the end, one 3 m aside from 12 m, and one 20 m
  // aside from 30 m.
  const float leaves = line.Length() - Clamp(2 * aside, 12, 30);
  std::vector<Vec3> points = line.Points();
  points.resize(line.SegmentAt(leaves) + 1);
  points.push_back(goal);
  return Course(std::move(points));
}

// A vehicle that starts beside its lane, in the lane inside it or at a toll's other booth, keeps
// beside it past what may part the two, then changes over.
Course FromBeside(const Course& line, const Pose& from) {
  constexpr float kNextLane = 8, kKeepsBeside = 30, kChangesOver = 24;  // m
  constexpr float kAlongIt = 45;                                        // degrees
  const Pose first = line.PoseAt(0);
  const float right = Dot(from.position - first.position, first.rotation * kRight);
  const float facing = Angle(from.rotation * kForward, first.rotation * kForward);
  if (std::abs(right) < kOnTheLane || std::abs(right) > kNextLane || facing > kAlongIt ||
      line.Length() < kKeepsBeside + kChangesOver) {
    return line;
  }
  std::vector<Vec3> points;
  for (float along = 0; along < line.Length(); along += kSpacing) {
    // A vehicle 3 m to the right keeps those 3 m for the first 30 m, is 1.5 m out at 42 m and on
    // the line from 54 m.
    const float beside = SmoothStep(kKeepsBeside + kChangesOver, kKeepsBeside, along);
    points.push_back(line.PoseAt(along, right * beside).position);
  }
  points.push_back(line.Points().back());
  return Course(std::move(points));
}

// The limit of each point, in km/h.
std::vector<float> LimitsAlong(const Course& line, const LaneGraph& graph, const LaneRoute& route) {
  std::vector<float> limits;
  // The route starts part of the way along its first lane. From 40 m into a lane of 100 m, `end`
  // becomes 60, and points before that take this lane's limit. Points beyond the last lane get
  // none here; Pace fills them in.
  float end = -route.from.along;
  for (const int index : route.lanes) {
    const Lane& lane = graph.lanes[index];
    end += lane.path.Length();
    while (limits.size() < line.Points().size() && line.Along(limits.size()) < end) {
      limits.push_back(lane.givesWay ? kGivingWayKmh : lane.speedLimit - kUnderTheLimit);
    }
  }
  return limits;
}

std::vector<Itinerary::Crossing> CrossingsOf(const LaneGraph& graph, const LaneRoute& route) {
  std::vector<Itinerary::Crossing> crossings;
  // Negative for a route that starts inside a junction. The crossings come out in rising order,
  // which the binary search in Autopilot::CrossTraffic relies on.
  float along = -route.from.along;
  for (const int index : route.lanes) {
    if (graph.lanes[index].junction >= 0) crossings.push_back({index, along});
    along += graph.lanes[index].path.Length();
  }
  return crossings;
}

Itinerary Pace(Course line, std::vector<float> limits) {
  limits.resize(line.Points().size(), kOffRoadKmh);
  // `speeds` holds km/h until the loop below reaches each entry and replaces it with m/s.
  Itinerary plan{std::move(line), std::move(limits)};
  float following = 0;
  // Runs backwards, since a point's speed depends on the next one's. The last point gets 0, the
  // one before at most sqrt(2 * 2 * 1.5) = 2.45 m/s, and the one before that 3.46.
  for (size_t i = plan.speeds.size(); i-- > 0;) {
    // The small addition avoids dividing by zero on a straight, where `bend` then comes to about
    // 447 m/s and limits nothing.
    const float curvature = std::abs(plan.CurvatureAt(plan.line.Along(i), 4)) + 1e-5f;
    // The sideways acceleration allowed falls as the bend tightens: a radius of 28 m gives 1.4
    // m/s² and 6.3 m/s, one of 14 m gives 0.8 m/s² and 3.3 m/s.
    const float bend =
        std::sqrt(Lerp(kCornering, kTightCornering, curvature * kTightRadius) / curvature);
    plan.speeds[i] = std::min({plan.speeds[i] / kKmhPerMps, bend, following});
    following = std::sqrt(plan.speeds[i] * plan.speeds[i] + 2 * kPlannedBraking * kSpacing);
  }
  return plan;
}

// Needed because LeadTo can end in one long segment, while the braking in Pace counts on kSpacing
// between neighbours.
Course Even(const Course& line) { return line.Resampled(0, line.Length(), kSpacing); }

}  // namespace

float Itinerary::SpeedAt(float along) const {
  const size_t i = line.SegmentAt(along);
  return Lerp(speeds[i], speeds[i + 1], InverseLerp(line.Along(i), line.Along(i + 1), along));
}

float Itinerary::CurvatureAt(float along, float reach) const {
  const float turn =
      DeltaAngle(YawOf(line.DirectionAt(along - reach)), YawOf(line.DirectionAt(along + reach)));
  // The change of heading over the distance it took: 90 degrees with a reach of 4 m is 1.57 / 8 =
  // 0.196, a radius of about 5 m.
  return Radians(turn) / (2 * reach);
}

Course::Nearest Itinerary::Follow(Vec2 point, float along) const {
  constexpr float kWindow = 9;  // m
  const std::vector<Vec3>& points = line.Points();
  Course::Nearest best;
  // Only segments within the window are searched, so `along` must be recent: a point that has
  // moved farther than that is matched to the wrong stretch.
  for (size_t i = line.SegmentAt(along - kWindow), last = line.SegmentAt(along + kWindow);
       i <= last; ++i) {
    const Vec2 a = Flat(points[i]), b = Flat(points[i + 1]);
    const float t = NearestOnSegment(a, b, point);
    const float distance = Distance(Lerp(a, b, t), point);
    if (distance < best.distance) best = {Lerp(line.Along(i), line.Along(i + 1), t), distance};
  }
  return best;
}

Itinerary PlanItinerary(const LaneGraph* lanes, const Pose& from, Vec3 goal) {
  // With no limits given, Pace allows kOffRoadKmh at most all the way, and there are no crossings.
  if (!lanes) return Pace(Even(Course({from.position, goal})), {});
  const LaneRoute route = ChooseRoute(*lanes, from, goal);
  Course line = Even(LeadTo(FromBeside(lanes->Trace(route), from), goal));
  std::vector<float> limits = LimitsAlong(line, *lanes, route);
  Itinerary plan = Pace(std::move(line), std::move(limits));
  plan.crossings = CrossingsOf(*lanes, route);
  return plan;
}

}  // namespace boleia
