/*
 * Builds a way for each lane, the conflicts between ways and the spots for cars, all while a
 * Network is constructed. A way has the index of its lane, so one number serves for both. For an
 * open lane the road survey comes before the speeds, which depend on the toll and rails that it
 * finds. Conflicts come last, when each way has its lane.
 */
#include "traffic/network.h"

#include "engine/engine.h"
#include "map/map.h"

namespace boleia::traffic {
namespace {

constexpr float kCornering = 2.2f;               // m/s², sideways
constexpr float kTollSpeed = 6, kRailSpeed = 9;  // m/s
constexpr float kTollWarning = 260;              // m
constexpr float kRoom = 3.3f, kRoomIfLong = 5;   // m between two ways that can be driven at once
constexpr float kSpotSpacing = 15;               // m

// The root of sideways acceleration times radius, the radius being arc length over angle. A 30°
// turn over 6 m has a radius of about 11.5 m and allows about 5 m/s. The floor under the angle
// keeps a straight from dividing by zero.
float BendSpeed(const Course& path, float along) {
  const float from = std::max(along - 3, 0.0f), to = std::min(along + 3, path.Length());
  const float turn = DeltaAngle(YawOf(path.DirectionAt(from)), YawOf(path.DirectionAt(to)));
  return std::sqrt(kCornering * (to - from) / std::max(Radians(std::abs(turn)), 1e-4f));
}

// Runs from the end back to the start, so that each sample also allows for easing down to the
// next: 4 m before a sample of 6 m/s, at most about 6.75 m/s. What follows the way does not slow
// its last sample.
std::vector<float> SafeSpeeds(const Way& way) {
  std::vector<float> speeds(static_cast<size_t>(way.length / Way::kSpeedSpacing) + 1);
  float after = kInfinity;
  for (size_t i = speeds.size(); i-- > 0;) {
    const float along = i * Way::kSpeedSpacing;
    const auto near = [&](std::optional<float> at) { return at && std::abs(along - *at) < 18; };
    after = speeds[i] =
        std::min({way.lane->speedLimit / kKmhPerMps, BendSpeed(way.lane->path, along),
                  near(way.toll) ? kTollSpeed : kInfinity, near(way.rails) ? kRailSpeed : kInfinity,
                  SpeedBefore(after, Way::kSpeedSpacing)});
  }
  return speeds;
}

// The last point of the other path within range overwrites earlier ones, so each distance marks
// where the other is finally clear.
Conflict Compare(const Course& path, int otherLane, const Course& other) {
  Conflict conflict{otherLane};
  for (size_t i = 0; i < other.Points().size(); ++i) {
    float squared = kInfinity;
    for (const Vec3 point : path.Points()) {
      squared = std::min(squared, LengthSquared(Flat(point - other.Points()[i])));
    }
    if (squared < kRoom * kRoom) conflict.clearAt = other.Along(i);
    if (squared < kRoomIfLong * kRoomIfLong) conflict.clearAtIfLong = other.Along(i);
  }
  return conflict;
}

}  // namespace

// Rounds down to a sample: 9.5 m reads the one at 8 m.
float Way::SpeedAt(float along) const {
  return speeds[std::clamp<int>(along / kSpeedSpacing, 0, std::ssize(speeds) - 1)];
}

bool Way::MustLeave(float along) const {
  return toll && !lane->overtaking && along > *toll - kTollWarning && along < *toll + kTollReach;
}

Network::Network(Engine& engine) : map(engine.Shared<Map>()), ways(map.lanes.lanes.size()) {
  const std::vector<Lane>& lanes = map.lanes.lanes;
  for (int i = 0; i < std::ssize(lanes); ++i) {
    Way& way = ways[i];
    way.lane = &lanes[i];
    way.length = lanes[i].path.Length();
    // A restricted lane keeps its index and length, but gets no exits, speeds, spots or conflicts.
    if (lanes[i].restricted) continue;
    std::ranges::copy_if(lanes[i].next, std::back_inserter(way.exits),
                         [&](int next) { return !lanes[next].restricted; });
    if (lanes[i].road >= 0) SurveyRoad(i);
    way.speeds = SafeSpeeds(way);
  }
  FindConflicts();
}

void Network::SurveyRoad(int index) {
  Way& way = ways[index];
  const Lane& lane = *way.lane;
  const Road& road = map.roads[lane.road];
  const auto alongTo = [&](Vec3 point) { return lane.path.NearestTo(Flat(point)).along; };
  way.kind = road.kind;
  if (!road.tolls.empty()) way.toll = alongTo(road.centre.At(road.tolls.front()));
  if (map.levelCrossing.road == lane.road) way.rails = alongTo(map.levelCrossing.pose.position);
  for (int i = 0; i < std::ssize(ways); ++i) {
    const Lane& other = map.lanes.lanes[i];
    if (i == index || other.road != lane.road) continue;
    const bool sameWay = Distance(other.path.At(0), lane.path.At(0)) < 2 * road.profile.laneWidth;
    if (road.profile.lanes == 1) way.oncoming = i;
    if (road.profile.lanes == 2 && sameWay && !other.restricted) way.beside = i;
  }
  AddSpots(index);
}

// Ways that leave the same lane are no conflict: there one driver simply follows the other.
void Network::FindConflicts() {
  std::vector<std::vector<int>> byJunction(map.junctions.size());
  for (int i = 0; i < std::ssize(ways); ++i) {
    const Lane& lane = *ways[i].lane;
    if (lane.junction >= 0 && !lane.restricted) byJunction[lane.junction].push_back(i);
  }
  for (const std::vector<int>& crossing : byJunction) {
    for (int a : crossing) {
      for (int b : crossing) {
        const Lane &mine = *ways[a].lane, &theirs = *ways[b].lane;
        // This also skips a way against itself.
        if (mine.path.Points().front() == theirs.path.Points().front()) continue;
        // Each pair is compared both ways round, since the distances are measured along the other
        // way.
        Conflict conflict = Compare(mine.path, b, theirs.path);
        const bool straight = mine.turn == Turn::Straight && theirs.turn == Turn::Straight;
        // Long vehicles going straight need only the narrower room: two such ways 4 m apart do not
        // conflict.
        if (straight) conflict.clearAtIfLong = conflict.clearAt;
        if (conflict.clearAtIfLong >= 0) ways[a].conflicts.push_back(conflict);
      }
    }
  }
}

void Network::AddSpots(int index) {
  const Way& way = ways[index];
  // A 50 m way can have spots at 15 and 30 m; one of 30 m or less has none.
  for (float along = kSpotSpacing; along < way.length - kSpotSpacing; along += kSpotSpacing) {
    const auto near = [&](std::optional<float> at) { return at && std::abs(along - *at) < 60; };
    if (way.MustLeave(along) || near(way.toll) || near(way.rails)) continue;
    const Course& path = way.lane->path;
    spots.push_back({{index, along}, path.At(along), Flat(path.DirectionAt(along))});
  }
}

}  // namespace boleia::traffic
