/*
 * Turns a driver's place, a distance along its present lane, into points, speeds and an outline on
 * the map. Distances run on through the route, each leg starting where the one before it ends.
 * Locate stores the pose and area, so it must follow a change of place before AsObstacle is used.
 */
#include "traffic/driver.h"

namespace boleia::traffic {
namespace {

constexpr float kGivingWaySpeed = 2.5f;  // m/s at the line
constexpr float kSignalDistance = 35;    // m
constexpr float kAxles = 0.34f;          // share of the length from the middle to each

}  // namespace

std::optional<float> Driver::DistanceTo(LanePoint point) const {
  // Where the leg starts, measured from the nose, so a point already passed gives a negative
  // distance. With the nose at 30 on an 80 m lane, a point 10 m into the next is 60 m away.
  float start = -Nose();
  for (size_t leg = 0; leg < route.size(); start += WayAt(leg++).length) {
    if (route[leg] == point.lane) return start + point.along;
  }
  return {};
}

Vec3 Driver::PointAt(float distance) const {
  // The tail may still be on the lane before: -3 is 3 m short of its end.
  if (distance < 0 && previous >= 0) {
    const Way& behind = network->ways[previous];
    return behind.lane->path.At(behind.length + distance);
  }
  size_t leg = 0;
  while (leg + 1 < route.size() && distance > WayAt(leg).length) distance -= WayAt(leg++).length;
  const Course& path = WayAt(leg).lane->path;
  if (leg > 0 || !detour) return path.At(distance);
  return path.At(distance) + RightOf(path.DirectionAt(distance)) * detour->OffsetAt(distance);
}

float Driver::DesiredSpeed() const {
  constexpr float kPassingSpeed = 7;
  float allowed = WayAt(0).SpeedAt(along), distance = ToEnd();
  for (size_t leg = 1; leg < route.size(); distance += WayAt(leg++).length) {
    const Way& way = WayAt(leg);
    // Being given the crossing lifts the giving-way speed, and the lane's own speed applies
    // instead.
    const bool yields = way.lane->givesWay && crossing != route[leg];
    allowed =
        std::min(allowed, SpeedBefore(yields ? kGivingWaySpeed : way.SpeedAt(0), distance - 4));
  }
  if (detour && detour->holdsOncomingAt) allowed = std::min(allowed, kPassingSpeed);
  return allowed * build.pace;
}

float Driver::Signal() const {
  // Signals outwards until fully out, then back. A change of lane starts already out, so one to
  // the right has a negative offset and signals right.
  if (detour) return along < detour->out.to ? detour->offset : -detour->offset;
  const bool nearing = !WayAt(0).InJunction() && ToEnd() < kSignalDistance;
  const Turn turn = WayAt(nearing ? 1 : 0).lane->turn;
  return turn == Turn::Left ? -1 : turn == Turn::Right ? 1 : 0;
}

// One that backs off shows it even while it waits for room, so that those behind make it.
Obstacle Driver::AsObstacle() const {
  const float moving = backingOff && Driving() ? -kReversingSpeed : speed;
  return {area, area.forward * moving, Driving() ? Obstacle::Kind::Car : Obstacle::Kind::Body};
}

void Driver::Locate() {
  // Two points on the path, rather than its direction at the middle, let a long vehicle cut across
  // a bend. At 10 m long they lie 3.4 m either side of its middle.
  const Vec3 front = PointAt(along + build.length * kAxles);
  const Vec3 rear = PointAt(along - build.length * kAxles);
  pose = {(front + rear) / 2.0f, LookRotation(front - rear)};
  area = {Flat(pose.position), Normalized(Flat(front - rear)),
          Vec2(build.width, build.length) / 2.0f};
}

}  // namespace boleia::traffic
