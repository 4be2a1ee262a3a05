// Leaving the middle of the lane: changing lanes on the highway, passing what stands in the way on
// other roads, backing away from the player, and driving on after a knock.
#include "traffic/flow.h"

namespace boleia::traffic {
namespace {

constexpr float kSwerve = 11;  // m in which a slow car moves over by a lane
constexpr float kChangeSeconds = 3;
constexpr float kQueuingSpeed = 10;  // m/s
constexpr float kClearOfEnds = 45;   // m: no changing lanes next to a junction
constexpr float kWorthOvertaking = 0.5f, kWorthReturning = -0.08f;  // m/s² gained by it
constexpr float kPassAfter = 1.5f;                                  // s
constexpr float kLongestPass = 45;                                  // m
constexpr float kAligned = 0.85f;                                   // cosine

// Puts the driver, where they stand, on a lane that they then ease into.
void Join(Driver& driver, int lane, float metres) {
  const Course& path = driver.network->ways[lane].lane->path;
  driver.route[0] = lane;
  driver.along = path.NearestTo(driver.area.centre).along;
  const Vec2 aside = driver.area.centre - Flat(path.At(driver.along));
  driver.detour = {.offset = Dot(aside, Flat(RightOf(path.DirectionAt(driver.along)))),
                   .back = {driver.Nose(), driver.Nose() + metres}};
}

}  // namespace

// After MOBIL (Kesting, Treiber and Helbing, 2007), with a bias to the right.
bool Flow::ChangeLane(Driver& driver, const Sighting& ahead) {
  const Way& way = driver.WayAt(0);
  if (way.beside < 0 || driver.crossing >= 0) return false;
  const Way& target = network_.ways[way.beside];
  const float metres = std::max(kSwerve, driver.speed * kChangeSeconds);
  if (driver.along < std::min(kClearOfEnds, metres) || driver.ToEnd() < metres + kClearOfEnds / 2 ||
      target.MustLeave(driver.along)) {
    return false;
  }
  const bool forced = way.MustLeave(driver.along);
  const bool turnsLeftSoon = driver.WayAt(1).lane->turn == Turn::Left && driver.ToEnd() < 300;
  const bool obstructed = ahead.what && ahead.what->kind != Obstacle::Kind::Car;
  const bool queuing = driver.speed < kQueuingSpeed;
  if (!forced && ((!obstructed && (turnsLeftSoon || queuing)) || random.Chance(0.8f))) return false;

  Driver moved = driver;
  Join(moved, way.beside, metres);
  PlanRoute(moved, 1);
  // Stopped halfway, it would block both lanes.
  if (lookout_.Ahead(moved).StandingWithin(metres + driver.build.length + habits_.standingGap) ||
      !SafeToJoin(moved)) {
    return false;
  }
  Driver there = moved;
  there.detour.reset();
  const float after = Follow(there, lookout_.Ahead(there)), gain = after - Follow(driver, ahead);
  const bool worthIt = gain > (way.lane->overtaking ? kWorthReturning : kWorthOvertaking);
  if (after < -habits_.braking || !(forced || worthIt)) return false;
  driver = moved;
  return true;
}

bool Flow::SafeToJoin(const Driver& moved) const {
  Driver there = moved;
  there.detour.reset();
  const Sighting behind = lookout_.Trace(there, there.Nose() + 2, there.Nose() - 120);
  if (!behind.what) return true;
  const float gap = behind.gap - moved.build.length - 2;
  const float closing = std::max(behind.speed - moved.speed, 0.0f);
  return gap > 1 + behind.speed + closing * (2 + closing / 6);
}

bool Flow::Pass(Driver& driver, const Sighting& ahead) {
  using enum Obstacle::Kind;
  const Way& way = driver.WayAt(0);
  if (way.oncoming < 0 || driver.speed > 2 || !ahead.StandingWithin(habits_.respectfulGap + 4) ||
      ahead.what->kind == Car || ahead.what->kind == Line || driver.standing < kPassAfter) {
    return false;
  }
  // It pulls in again at the first place with room for it.
  const float start = driver.Nose(), room = kSwerve + driver.build.length;
  float clear = start + ahead.gap;
  while (clear < start + kLongestPass && lookout_.Trace(driver, clear, clear + room).what)
    clear += 2;
  const float end = clear + kSwerve;
  const bool overRails = way.rails && *way.rails > start - 10 && *way.rails < end + 20;
  if (clear >= start + kLongestPass || end + driver.build.length > way.length || overRails) {
    return false;
  }

  const Course& oncoming = network_.ways[way.oncoming].lane->path;
  const Course::Nearest hold = oncoming.NearestTo(Flat(driver.PointAt(end + 2)));
  if (!OncomingCanWait(driver, {way.oncoming, hold.along}, end + 2 - start)) return false;
  Driver passing = driver;
  for (const float share : {0.5f, 0.75f, 1.0f, 1.2f}) {
    passing.detour = {-hold.distance * share, {start, start + kSwerve}, {clear, end}, hold.along};
    // A wider vehicle is tried, for a margin.
    passing.build.width = driver.build.width + 0.7f;
    if (lookout_.Trace(passing, start, end).what) continue;
    driver.detour = passing.detour;
    return true;
  }
  return false;
}

bool Flow::OncomingCanWait(const Driver& driver, LanePoint hold, float stretch) const {
  constexpr float kNotice = 4;  // s
  const auto tooNear = [&](const Driver& other) {
    const float distance = other.Driving() ? other.DistanceTo(hold).value_or(kInfinity) : kInfinity;
    return distance > -stretch && distance < 5 + other.speed * kNotice;
  };
  const auto bearingDown = [&](const Obstacle& other) {
    const Vec2 offset = other.area.centre - driver.area.centre;
    return other.kind == Obstacle::Kind::Player && !other.Standing() &&
           Dot(other.velocity, offset) < 0 && Length(offset) < 2 * Lookout::kRange;
  };
  return std::ranges::none_of(drivers, tooNear) && std::ranges::none_of(obstacles, bearingDown);
}

// Nose to nose with the player's rig, or in the way of its turn, it is the car that makes room; and
// so is each car behind it, in turn.
bool Flow::BacksAway(const Driver& driver, const Sighting& ahead) const {
  const float wanted = habits_.respectfulGap * (driver.backingOff ? 1 : 0.6f);
  if (driver.standing < 1 || ahead.gap > wanted) return false;
  const Obstacle& what = *ahead.what;
  const bool trailer = what.kind == Obstacle::Kind::Body && what.area.half.y > 1.5f;
  const bool queue = what.kind == Obstacle::Kind::Car &&
                     Dot(what.area.forward, driver.area.forward) > kAligned &&
                     Dot(what.velocity, driver.area.forward) < 0;
  if (what.kind != Obstacle::Kind::Player && !trailer && !queue) return false;
  // Out of a junction, but never back into one.
  return driver.WayAt(0).InJunction() ? driver.Nose() >= -wanted : driver.Tail() >= 0;
}

bool Flow::Resume(Driver& driver) {
  constexpr float kFarthest = 3;
  constexpr float kPressed = 0.3f;  // m into the rig that a knock can leave it
  // One that was knocked against the back of the standing player drives on to back off and go
  // round, so long as it is not inside the rig.
  const auto touches = [&](const Obstacle& other) {
    const bool playerAhead = other.kind == Obstacle::Kind::Player && other.Standing() &&
                             Dot(other.area.centre - driver.area.centre, driver.area.forward) > 0;
    return other.area.Overlaps(driver.area, playerAhead ? -kPressed : 1);
  };
  if (std::ranges::any_of(obstacles, touches)) return false;
  for (const int lane : driver.route) {
    const Way& way = network_.ways[lane];
    if (way.InJunction()) continue;
    Driver moved = driver;
    Join(moved, lane, kSwerve);
    const Pose place = way.lane->path.PoseAt(moved.along);
    if (Distance(Flat(place.position), driver.area.centre) > kFarthest || moved.Tail() < 0 ||
        moved.ToEnd() < kSwerve || way.MustLeave(moved.along) ||
        Dot(Flat(place.rotation * kForward), driver.area.forward) < kAligned) {
      continue;
    }
    moved.state = Driver::State::Driving;
    moved.speed = moved.acceleration = moved.standing = 0;
    moved.previous = moved.crossing = -1;
    moved.backingOff = moved.reversing = false;
    PlanRoute(moved, 1);
    moved.Locate();
    driver = moved;
    return true;
  }
  return false;
}

}  // namespace boleia::traffic
