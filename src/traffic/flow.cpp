/*
 * Drives the traffic: each Step moves the driving cars, and each of them thinks on every fourth.
 * Think surveys the surroundings, settles detours, backing off and right of way, and leaves one
 * acceleration, which Move applies until the next thought. Move also hands a car from lane to lane
 * and keeps its route filled. Cars are handled in turn, so a later one already sees the new places
 * of those before it.
 */
#include "traffic/flow.h"

namespace boleia::traffic {
namespace {

constexpr size_t kStepsPerThought = 4;
constexpr float kLineGap = 3;        // m short of a line: room for a trailer that cuts the corner
constexpr float kRailClearance = 7;  // m each side of the track
constexpr float kCrawl = 0.3f;       // m/s
constexpr float kWreckStill = 1;     // m/s: a wreck pressed against a truck judders

}  // namespace

void Flow::Step(float seconds) {
  ++steps_;
  const bool playerMoves = std::ranges::any_of(obstacles, [](const Obstacle& obstacle) {
    return obstacle.kind == Obstacle::Kind::Player && !obstacle.Standing();
  });
  playerStood_ = playerMoves ? 0 : playerStood_ + seconds;
  for (size_t i = 0; i < drivers.size(); ++i) {
    Driver& driver = drivers[i];
    if (!driver.Live()) continue;
    const float still = driver.Driving() ? kCrawl : kWreckStill;
    // Reversing leaves speed at zero, so this clock runs on while a car backs off.
    driver.standing = driver.speed < still ? driver.standing + seconds : 0;
    if (!driver.Driving()) continue;
    // The index spreads the work over the steps: at step 5, drivers 3, 7 and 11 think.
    if ((steps_ + i) % kStepsPerThought == 0) Think(driver);
    Move(driver, seconds);
  }
}

bool Flow::HasRoom(const Network::Spot& spot, float spacing) const {
  constexpr float kFromCars = 8, kFromOthers = 30;  // m
  const Vec2 point = Flat(spot.position);
  const int oncoming = network_.ways[spot.point.lane].oncoming;
  const auto crowds = [&](const Driver& other) {
    if (!other.Live()) return false;
    // What counts is whether a distance exists, not its value, so a car already past the spot on
    // its lane is included. The last case is a car in the facing lane that may be swinging into
    // this one.
    const bool sharesLane = other.DistanceTo(spot.point) || other.previous == spot.point.lane ||
                            (other.detour && other.route[0] == oncoming);
    return other.area.DistanceTo(point) < (sharesLane ? spacing : kFromCars);
  };
  const auto near = [&](const Obstacle& other) {
    const bool player = other.kind == Obstacle::Kind::Player;
    return other.area.DistanceTo(point) < (player ? kFromOthers : kFromCars);
  };
  return std::ranges::none_of(drivers, crowds) && std::ranges::none_of(obstacles, near);
}

void Flow::Enter(Driver& driver, LanePoint point) {
  // Everything but the build starts afresh, so no crossing, detour or waiting time survives from
  // an earlier trip.
  driver = {.network = &network_,
            .build = driver.build,
            .state = Driver::State::Driving,
            .route = {point.lane},
            .along = point.along};
  // The route comes before Locate, as the front may already lie on the next leg, and Locate before
  // Survey, which looks around the driver's area.
  PlanRoute(driver, 1);
  driver.Locate();
  lookout_.Survey(driver, drivers, obstacles);
  const float room = std::min(lookout_.Ahead(driver).gap, driver.ToEnd());
  driver.speed = std::min(driver.DesiredSpeed(), SpeedBefore(0, room - habits_.respectfulGap));
}

void Flow::Think(Driver& driver) {
  lookout_.Survey(driver, drivers, obstacles);
  Sighting ahead = lookout_.Ahead(driver);
  if (!driver.detour && (ChangeLane(driver, ahead) || Pass(driver, ahead))) {
    // The manoeuvre changed the path, so it is traced again; the survey still holds.
    ahead = lookout_.Ahead(driver);
  }
  driver.backingOff = BacksAway(driver, ahead);
  driver.reversing =
      driver.backingOff && !lookout_.Trace(driver, driver.Tail(), driver.Tail() - 1).what;
  float room = RoomAhead(driver, ahead);
  if (Negotiate(driver, ahead)) room = std::min(room, driver.ToEnd());
  driver.acceleration = std::max(std::min(Follow(driver, ahead), Follow(driver, room, 0, kLineGap)),
                                 -habits_.hardestBraking);
}

void Flow::Move(Driver& driver, float seconds) {
  // Letting the player out is waiting too, or a turn of the player's would cost a driver their
  // place, and the queue that was going would keep the junction from everyone else.
  const bool waits = driver.asking || driver.lettingPlayerOut;
  driver.keptWaiting = waits ? driver.keptWaiting + seconds : 0;
  driver.speed =
      driver.reversing ? 0 : std::max(driver.speed + driver.acceleration * seconds, 0.0f);
  if (driver.speed == 0 && !driver.reversing) return;
  driver.along += (driver.reversing ? -kReversingSpeed : driver.speed) * seconds;
  if (driver.detour && driver.Tail() > driver.detour->back.to) driver.detour.reset();
  // Carries the overshoot on: 80.5 on an 80 m lane becomes 0.5 on the next. The detour ends, as
  // its spans are measured on the old lane. The shift leaves only the last leg to be planned.
  if (driver.along > driver.WayAt(0).length) {
    driver.along -= driver.WayAt(0).length;
    driver.previous = driver.route[0];
    driver.detour.reset();
    std::shift_left(driver.route.begin(), driver.route.end(), 1);
    PlanRoute(driver, driver.route.size() - 1);
  }
  // The junction is released only when the tail has left it: a 10 m vehicle needs along above 5.
  if (driver.crossing == driver.previous && driver.Tail() > 0) driver.crossing = -1;
  driver.Locate();
}

void Flow::PlanRoute(Driver& driver, size_t fromLeg) {
  // Each leg is drawn from the exits of the one before, so fromLeg must be at least 1.
  for (size_t leg = fromLeg; leg < driver.route.size(); ++leg) {
    driver.route[leg] = ChooseExit(driver.WayAt(leg - 1));
  }
}

// Most go straight on, and few leave the asphalt.
int Flow::ChooseExit(const Way& way) {
  int chosen = -1;
  float total = 0;
  for (int exit : way.exits) {
    const Way& next = network_.ways[exit];
    const Vec2 end = Flat(next.lane->path.Points().back());
    float weight = next.lane->turn == Turn::Straight ? 2 : 1;
    if (Dot(Flat(next.lane->path.DirectionAt(next.length)), attraction - end) > 0) weight *= 3;
    if (network_.ways[next.exits.front()].kind == RoadKind::Dirt) weight /= 3;
    total += weight;
    // Draws in one pass, in proportion to weight: the first exit is taken, and with weights 2 and
    // 1 the second replaces it one time in three.
    if (random.Chance(weight / total)) chosen = exit;
  }
  return chosen;
}

// Treiber, Hennecke and Helbing (2000).
float Flow::Follow(const Driver& driver, float gap, float speedAhead, float least) const {
  const float v = driver.speed, most = driver.build.acceleration;
  const float closing = v * (v - speedAhead) / (2 * std::sqrt(most * habits_.braking));
  // The wished gap over the real one. The clamp stops a faster car ahead from shrinking the wish
  // below least, and the 0.1 m floor avoids dividing by zero or by a negative gap.
  const float crowding =
      (least + std::max(v * habits_.headway + closing, 0.0f)) / std::max(gap, 0.1f);
  const float haste = v / driver.DesiredSpeed();
  // Far above the desired speed the fourth power would demand extreme braking, so it is held to
  // the ordinary rate.
  const float freely = std::max(most * (1 - haste * haste * haste * haste), -habits_.braking);
  // At rest with a gap equal to least the terms cancel and the car stays put; at twice that gap it
  // sets off with three quarters of its acceleration.
  return freely - most * crowding * crowding;
}

float Flow::Follow(const Driver& driver, const Sighting& ahead) const {
  using enum Obstacle::Kind;
  const bool familiar = !ahead.what || ahead.what->kind == Car || ahead.what->kind == Line;
  return Follow(driver, ahead.gap, ahead.speed,
                familiar ? habits_.standingGap : habits_.respectfulGap);
}

float Flow::RoomAhead(const Driver& driver, const Sighting& ahead) const {
  float room = kInfinity;
  const auto stopAt = [&](LanePoint point) {
    // A point off the route counts as -1 and is ignored, like one already passed.
    const float distance = driver.DistanceTo(point).value_or(-1);
    if (distance > 0) room = std::min(room, distance);
  };
  const Way& way = driver.WayAt(0);
  if (way.MustLeave(driver.along)) stopAt({driver.route[0], *way.toll - kTollReach});
  if (way.rails && ahead.speed < 3) {
    // How far the nose must go for the tail to clear the track. With rails at 100, a length of 12
    // and the nose at 60 it is 59 m; if slow traffic leaves less than that plus the respectful
    // gap, the driver stops at 93. A nose already beyond 93 is not held, so it does not stop on
    // the track.
    const float across = *way.rails + kRailClearance + driver.build.length - driver.Nose();
    if (ahead.gap < across + habits_.respectfulGap) {
      stopAt({driver.route[0], *way.rails - kRailClearance});
    }
  }
  for (const Driver& other : drivers) {
    if (!other.Driving()) continue;
    const Way& theirs = other.WayAt(0);
    if (other.detour && other.detour->holdsOncomingAt) {
      stopAt({theirs.oncoming, *other.detour->holdsOncomingAt});
    }
    // One who is left waiting in the wrong lane of a toll plaza is let in.
    if (other.standing > 0 && theirs.beside == driver.route[0] && theirs.MustLeave(other.along) &&
        other.Tail() - driver.Nose() > 1 + driver.speed * driver.speed / (2 * habits_.braking)) {
      // Only a driver who can brake at the ordinary rate gives way: from 10 m/s at 2 m/s² that
      // takes more than 26 m.
      stopAt({theirs.beside, other.Tail()});
    }
  }
  return room;
}

}  // namespace boleia::traffic
