// Lays the lanes along the roads, across the junctions and round the yards.
#include "map/survey.h"

namespace boleia {
namespace {

using Arm = Junction::Arm;

constexpr float kTurnDegrees = 35;
// A right turn goes deep into the junction, so that a trailer clears the kerb.
constexpr float kRightPull = 0.72f, kPull = 0.56f;
constexpr int kBendSegments = 24;

Vec2 StartDirection(const Lane& lane) { return Normalized(Flat(lane.path.DirectionAt(0))); }
Vec2 EndDirection(const Lane& lane) {
  return Normalized(Flat(lane.path.DirectionAt(lane.path.Length())));
}

// The outer lane, which has the highest index, also follows the road's spread. Lanes the other way
// lie at the negative offset and have their points reversed, so that a path's first point is where
// vehicles enter it.
Course LaneCourse(const Road& road, int lane, bool forwards) {
  std::vector<Vec3> points;
  for (size_t i = 0; i < road.centre.Points().size(); ++i) {
    const float along = road.centre.Along(i);
    const float spread = lane == road.profile.lanes - 1 ? road.SpreadAt(along) : 0;
    const float offset = road.profile.LaneOffset(lane) + spread;
    points.push_back(road.centre.PoseAt(along, forwards ? offset : -offset).position);
  }
  if (!forwards) std::ranges::reverse(points);
  return Course(std::move(points));
}

// Appends lanes to the map's own list and refers to them by index, since a push_back may move the
// whole list. Roads must be laid first and in order, because junctions and yards look up their
// lanes through `firstLane_`.
class LaneLayout {
 public:
  explicit LaneLayout(Map& map) : map_(map), lanes_(map.lanes.lanes) {}

  void LayRoad(int index) {
    const Road& road = map_.roads[index];
    firstLane_.push_back(std::ssize(lanes_));
    // LaneOf counts on this order: lanes ahead first, then those back, each from the centre line
    // outwards. A road with two lanes each way that starts at 10 has 10 and 11 ahead, 12 and 13
    // back.
    for (bool forwards : {true, false}) {
      for (int lane = 0; lane < road.profile.lanes; ++lane) {
        lanes_.push_back({.path = LaneCourse(road, lane, forwards),
                          .speedLimit = road.profile.speedLimit,
                          .road = index,
                          .restricted = road.site >= 0,
                          .overtaking = lane < road.profile.lanes - 1});
      }
    }
  }

  void LayJunction(int index) {
    for (const Arm& from : map_.junctions[index].arms) {
      for (const Arm& to : map_.junctions[index].arms) {
        // No arm leads back to itself, so there is no turning round at a junction.
        if (&from != &to) LayCrossings(index, from, to);
      }
    }
  }

  void LayYard(int index) {
    const Site& site = map_.sites[index];
    const Lane like{.speedLimit = map_.roads[site.driveway].profile.speedLimit,
                    .site = index,
                    .restricted = true};
    const float inwards = YawOf(site.entrance.rotation * -kForward);
    // The back half starts with the heading of a vehicle that drives in and ends with that of one
    // that leaves. The front half closes the circle, so a vehicle can go round again.
    const int back = LayHalfLoop(like, inwards), front = LayHalfLoop(like, inwards + 180);
    lanes_[back].next.push_back(front);
    lanes_[front].next.push_back(back);
    Link(LaneOf(site.driveway, true, 0), back, like, kPull);
    Link(back, LaneOf(site.driveway, false, 0), like, kPull);
  }

  // Keeps traffic out of every lane that leads only to yards, or comes only from them.
  void RestrictDeadEnds() {
    // An open lane must have an open lane before it and another after it. Restricting one can
    // starve its neighbours, so passes repeat until nothing changes. They do end, as no lane is
    // ever opened again. A turn into a driveway, for one, leads only to a restricted lane and so
    // becomes restricted too.
    for (bool changed = true; changed;) {
      std::vector<bool> fed(lanes_.size());
      for (const Lane& lane : lanes_) {
        for (int next : lane.next) fed[next] = fed[next] || !lane.restricted;
      }
      changed = false;
      for (size_t i = 0; i < lanes_.size(); ++i) {
        const auto open = [&](int next) { return !lanes_[next].restricted; };
        if (!open(i) || (fed[i] && std::ranges::any_of(lanes_[i].next, open))) continue;
        lanes_[i].restricted = changed = true;
      }
    }
  }

 private:
  int LaneOf(int road, bool forwards, int lane) const {
    return firstLane_[road] + (forwards ? 0 : map_.roads[road].profile.lanes) + lane;
  }

  // Joins two lanes with a curved one. `link` is a copy that brings the limits and flags; path and
  // successor are set here.
  void Link(int from, int to, Lane link, float pull) {
    link.path = Course(Bend(lanes_[from].path.Points().back(), EndDirection(lanes_[from]),
                            lanes_[to].path.Points().front(), StartDirection(lanes_[to]), pull,
                            kBendSegments));
    link.next = {to};
    // The size before the push is the index that the new lane is about to get.
    lanes_[from].next.push_back(std::ssize(lanes_));
    lanes_.push_back(std::move(link));
  }

  void LayCrossings(int junction, const Arm& from, const Arm& to) {
    const RoadProfile &in = map_.roads[from.road].profile, &out = map_.roads[to.road].profile;
    // Between the heading on the way in and the one on the way out: 0 is straight over, positive
    // is to the right.
    const float angle = DeltaAngle(YawOf(Raised(-from.outward, 0)), YawOf(Raised(to.outward, 0)));
    Lane link{.speedLimit = std::min(in.speedLimit, out.speedLimit), .junction = junction};
    if (std::abs(angle) > kTurnDegrees) link.turn = angle > 0 ? Turn::Right : Turn::Left;
    // A left turn off the priority road crosses oncoming traffic, so it gives way. Where the
    // priority road itself bends left, it doesn't.
    link.givesWay = !from.priority || (link.turn == Turn::Left && !to.priority);
    for (int a = 0; a < in.lanes; ++a) {
      for (int b = 0; b < out.lanes; ++b) {
        // With equal counts each lane keeps its place; otherwise all pairs are linked. From two
        // lanes into one, traffic goes straight on or right from the outer lane, and left from the
        // inner.
        if (in.lanes == out.lanes && a != b) continue;
        // Lanes never change along a road, so a route may need a turn that traffic would not make.
        link.restricted = link.turn == Turn::Left ? a > 0 : in.lanes > out.lanes && a == 0;
        Link(LaneOf(from.road, !from.leaves, a), LaneOf(to.road, to.leaves, b), link,
             link.turn == Turn::Right ? kRightPull : kPull);
      }
    }
  }

  // Goes round to the left through 180 degrees in steps of 5, which makes 37 points. `lane.site`
  // must be set, and the caller joins the ends.
  int LayHalfLoop(Lane lane, float heading) {
    constexpr int kSegments = 36;
    std::vector<Vec3> points;
    for (int i = 0; i <= kSegments; ++i) {
      points.push_back(
          map_.sites[lane.site].SpawnFacing(heading - 180.0f * i / kSegments).position);
    }
    lane.path = Course(std::move(points));
    lanes_.push_back(std::move(lane));
    return std::ssize(lanes_) - 1;
  }

  Map& map_;
  std::vector<Lane>& lanes_;
  std::vector<int> firstLane_;  // by road
};

}  // namespace

void LayLanes(Map& map) {
  LaneLayout layout(map);
  for (int i = 0; i < std::ssize(map.roads); ++i) layout.LayRoad(i);
  for (int i = 0; i < std::ssize(map.junctions); ++i) layout.LayJunction(i);
  for (int i = 0; i < std::ssize(map.sites); ++i) layout.LayYard(i);
  layout.RestrictDeadEnds();
}

}  // namespace boleia
