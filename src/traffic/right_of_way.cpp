// Junctions. A driver enters one only when given their way across it, and ways that conflict are
// never given at once. Only the first in a lane, with room to get out again, may have one, so
// whoever holds a way waits for nobody who wants one: there is no deadlock.
#include "map/map.h"
#include "traffic/flow.h"

namespace boleia::traffic {
namespace {

constexpr float kAskingDistance = 14;  // m, beyond what it takes to stop
constexpr float kConvoyPatience = 2;   // times the usual
constexpr float kFirmBraking = 4;      // m/s²
constexpr float kTurningSpeed = 8.5f;  // m/s: a rig slower than this in a junction may be turning
constexpr float kAtTheMouth = 6;       // m

// Traffic lets out a player who stands at a junction. A queue may take up the first turn, so more
// are given before they are taken to have parked.
bool PlayersTurn(float stood) {
  constexpr float kTurn = 14, kEvery = 24, kParked = 120;  // s
  return stood < kParked && std::fmod(stood, kEvery) < kTurn;
}

float StoppingDistance(float speed, float braking) { return speed * speed / (2 * braking); }

// How far its tail is along the way that it has been given; negative before it.
float Progress(const Driver& driver) {
  if (driver.crossing == driver.route[0]) return driver.Tail();
  if (driver.crossing == driver.route[1]) return driver.Tail() - driver.WayAt(0).length;
  return driver.Tail() + driver.network->ways[driver.crossing].length;
}

const Junction::Arm& NearestArm(const Junction& junction, const Footprint& area) {
  return *std::ranges::min_element(junction.arms, {}, [&](const Junction::Arm& arm) {
    return LengthSquared(Flat(arm.mouth) - area.centre);
  });
}

// Negative inside.
float DistanceToEnter(const Junction& junction, const Junction::Arm& arm, const Footprint& area) {
  return area.DistanceTo(Flat(junction.position)) - Distance(junction.position, arm.mouth);
}

// Rather than on the verge beside it, where a truck is parked and waits for nobody's turn.
bool OnArm(const Map& map, const Junction::Arm& arm, const Footprint& area) {
  const float across = Dot(area.centre - Flat(arm.mouth), RightOf(arm.outward));
  return std::abs(across) < map.roads[arm.road].profile.HalfWidth();
}

}  // namespace

bool Flow::Negotiate(Driver& driver, const Sighting& ahead) {
  driver.asking = driver.lettingPlayerOut = false;
  if (driver.WayAt(0).InJunction()) return false;
  const Way& across = driver.WayAt(1);
  const float toLine = driver.ToEnd();
  const bool given = driver.crossing == driver.route[1];
  if (given && toLine < StoppingDistance(driver.speed, kFirmBraking)) return false;
  if (!given) {
    const float notice = StoppingDistance(driver.speed, habits_.braking) + 1.5f * driver.speed;
    if (toLine > kAskingDistance + notice) return false;
    if (driver.crossing >= 0) return true;
  }

  driver.crossing = -1;
  if (!FirstInLine(driver)) return true;
  if (ahead.StandingWithin(toLine + across.length + driver.build.length + habits_.standingGap)) {
    const bool anotherWayMayDo = driver.standing > habits_.patience && toLine > 0;
    if (anotherWayMayDo && random.Chance(0.05f)) PlanRoute(driver, 1);
    return true;
  }
  if (YieldsToPlayer(driver)) return driver.lettingPlayerOut = true;
  driver.asking = !given && YieldsToTraffic(driver);
  if (!driver.asking) driver.crossing = driver.route[1];
  return driver.asking;
}

bool Flow::FirstInLine(const Driver& driver) const {
  return std::ranges::none_of(drivers, [&](const Driver& other) {
    return other.Driving() && other.route[0] == driver.route[0] && other.along > driver.along &&
           other.crossing != other.route[1];
  });
}

bool Flow::InConvoy(const Driver& driver) const {
  return std::ranges::any_of(drivers, [&](const Driver& other) {
    return other.Driving() && std::ranges::count(driver.WayAt(0).exits, other.crossing) > 0;
  });
}

bool Flow::YieldsToTraffic(const Driver& driver) const {
  for (const Conflict& conflict : driver.WayAt(1).conflicts) {
    for (const Driver& other : drivers) {
      if (other.Driving() && YieldsTo(driver, other, conflict)) return true;
    }
  }
  return false;
}

bool Flow::YieldsTo(const Driver& driver, const Driver& other, const Conflict& conflict) const {
  if (other.crossing != conflict.lane && other.route[1] != conflict.lane) return false;
  const bool wide = driver.build.Long() || other.build.Long();
  const float clearAt = wide ? conflict.clearAtIfLong : conflict.clearAt;
  if (clearAt < 0) return false;
  if (other.crossing == conflict.lane) return Progress(other) < clearAt;
  // It goes nowhere before the player does, for as long as that holds.
  if (other.lettingPlayerOut && YieldsToPlayer(other)) return false;

  // A queue that has got going keeps going for a while: one car at a time would starve them all.
  if (InConvoy(driver)) {
    return other.keptWaiting > kConvoyPatience * habits_.patience;
  }
  // Whoever has run out of patience goes next, whatever the signs say.
  if (std::max(driver.keptWaiting, other.keptWaiting) > habits_.patience) {
    return other.keptWaiting > driver.keptWaiting;
  }
  return driver.WayAt(1).lane->givesWay && !other.WayAt(1).lane->givesWay &&
         (other.asking || other.ToEnd() < other.speed * habits_.junctionGap);
}

// Nobody knows which way the player will go, so a rig that may be turning has the whole junction.
bool Flow::YieldsToPlayer(const Driver& driver) const {
  const Lane& across = *driver.WayAt(1).lane;
  const Junction& junction = network_.map.junctions[across.junction];
  const Vec2 middle = Flat(junction.position);
  return std::ranges::any_of(obstacles, [&](const Obstacle& player) {
    if (player.kind != Obstacle::Kind::Player) return false;
    const Vec2 heading = player.Standing() ? player.area.forward : Normalized(player.velocity);
    const Vec2 offset = driver.area.Resolve(player.area.centre - driver.area.centre);
    const Junction::Arm& arm = NearestArm(junction, player.area);
    const float speed = Length(player.velocity);
    const float distance = DistanceToEnter(junction, arm, player.area);
    // In the same queue there is nothing to settle; from the next lane, a slow rig may turn across.
    const float aside = speed < kTurningSpeed ? 2 + 0.05f * std::abs(offset.y) : kInfinity;
    if (Dot(heading, driver.area.forward) > 0.8f && std::abs(offset.x) < aside) return false;

    const bool towards = Dot(heading, Normalized(middle - player.area.centre)) > 0.8f;
    if (player.Standing()) {
      const bool atTheMouth =
          towards && distance < kAtTheMouth && OnArm(network_.map, arm, player.area);
      return (distance < 0 || atTheMouth) && PlayersTurn(playerStood_);
    }
    if (distance < 0) return across.givesWay || speed < kTurningSpeed;
    if (across.givesWay) return towards && distance < kAtTheMouth + speed * habits_.junctionGap;
    return towards && speed < kTurningSpeed && distance < kAtTheMouth + speed;
  });
}

}  // namespace boleia::traffic
