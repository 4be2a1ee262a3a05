/*
 * Keeps a fixed set of cars in use around the player. A car and its driver share an index in
 * `cars_` and `flow_.drivers`, so an unused driver stays in its place, marked as away. A step
 * refreshes the surroundings, clears cars from where something arrives, tends one car, then moves
 * the traffic and lets the live cars follow. Tending removes a spent car, resumes a settled one or
 * finds a spot for an absent one.
 */
#include "traffic/pool.h"

#include "engine/engine.h"

namespace boleia::traffic {
namespace {

constexpr int kTries = 12;  // spots looked at for a car in one step
constexpr int kRoundsAfresh = 4;
// Spots are taken within reach, but cars are kept to a tenth beyond it, so that one placed at the
// edge is not removed at once.
constexpr float kBeyondReach = 1.1f;

}  // namespace

Pool::Pool(Engine& engine, const Habits& habits, const Population& population,
           std::vector<Ref<TrafficCar>> cars)
    : network_(engine.Shared<Network>()),
      population_(population),
      cars_(std::move(cars)),
      flow_(network_, habits, engine.random.Next()),
      surroundings_(engine) {
  for (const Ref<TrafficCar>& car : cars_) flow_.drivers.push_back({.build = car->build});
  flow_.obstacles.reserve(128);
  spots_.reserve(network_.spots.size());
}

void Pool::Clear(Vec3 centre, float radius) {
  for (size_t i = 0; i < cars_.size(); ++i) {
    if (Distance(flow_.drivers[i].pose.position, centre) <= radius) Remove(i);
  }
}

void Pool::OnPhysicsStep() {
  // An empty pool must stop here, as the turn below is taken modulo the number of cars.
  if (cars_.empty() || (!refills && std::ranges::none_of(flow_.drivers, &Driver::Live))) return;
  surroundings_.Update(flow_.obstacles);
  flow_.attraction = Flat(surroundings_.Player());
  if (surroundings_.PlayerJumped()) StartAfresh();
  MakeRoomForArrivals();
  // One car a step.
  turn_ = (turn_ + 1) % cars_.size();
  // Once a round: with 40 cars, the list is renewed every 40 steps.
  if (turn_ == 0) FindSpots();
  Tend(turn_);

  flow_.Step(Clock::kStep);
  for (size_t i = 0; i < cars_.size(); ++i) {
    if (flow_.drivers[i].Live()) cars_[i]->Follow(flow_.drivers[i], surroundings_.Eye());
  }
}

// The view has just cut, so cars may appear in it.
void Pool::StartAfresh() {
  Clear(surroundings_.Player(), kInfinity);
  FindSpots();
  // Later rounds give another go to cars that found no spot.
  for (int round = 0; refills && round < kRoundsAfresh; ++round) {
    for (size_t i = 0; i < cars_.size(); ++i) {
      if (!flow_.drivers[i].Live()) TryToPlace(i, Entrance::Anywhere);
    }
  }
}

// Before the physics finds one inside the other; also those that could not stop in time.
void Pool::MakeRoomForArrivals() {
  for (const Footprint& arrival : surroundings_.Arrivals()) {
    for (size_t i = 0; i < cars_.size(); ++i) {
      const Driver& driver = flow_.drivers[i];
      // Covers the next two seconds of travel: at 20 m/s, 40 m ahead.
      const Footprint needed = driver.area.Swept(driver.area.forward * driver.speed * 2.0f);
      if (needed.Overlaps(arrival, 0.2f)) Remove(i);
    }
  }
}

// `Flow::Resume` changes the driver only if it succeeds, so a car that cannot drive on yet is
// tried again on a later turn.
void Pool::Tend(size_t car) {
  Driver& driver = flow_.drivers[car];
  if (!driver.Live()) {
    if (refills) TryToPlace(car, Entrance::Unseen);
  } else if (IsSpent(driver)) {
    Remove(car);
  } else if (cars_[car]->Settled(driver) && flow_.Resume(driver)) {
    cars_[car]->Resume(driver);
  }
}

bool Pool::IsSpent(const Driver& driver) const {
  const Vec3 offset = driver.pose.position - surroundings_.Player();
  const float distance = Length(offset);
  // Distance, or standing too long, removes a car even in view; the reasons further down wait
  // until it is unseen.
  if (distance > population_.reach * kBeyondReach) return true;
  // A car that is not driving, or that holds a way across a junction, is towed in half the time.
  const bool jams = !driver.Driving() || driver.crossing >= 0;
  if (driver.standing > population_.towedSeconds * (jams ? 1 : 2)) return true;
  const bool leaving = distance > population_.leaving && Dot(Flat(offset), driver.area.forward) > 0;
  const bool stuck = driver.standing > population_.stuckSeconds;
  const bool ahead = surroundings_.Faces(driver.pose.position);
  return (stuck || !refills || (leaving && !ahead)) &&
         !Seen(driver.pose.position, driver.area.forward);
}

void Pool::Remove(size_t car) {
  flow_.drivers[car].state = Driver::State::Away;
  cars_[car]->object().SetActive(false);
}

void Pool::FindSpots() {
  spots_.clear();
  for (const Network::Spot& spot : network_.spots) {
    const float squared = LengthSquared(spot.position - surroundings_.Player());
    if (squared < population_.reach * population_.reach) spots_.push_back(&spot);
  }
}

// The best of a few spots: near, before the camera, and on a lane that leads towards the player.
void Pool::TryToPlace(size_t car, Entrance entrance) {
  const bool unseen = entrance == Entrance::Unseen;
  const Network::Spot* best = nullptr;
  float bestCost = kInfinity;
  for (int i = 0; i < kTries && !spots_.empty(); ++i) {
    const Network::Spot& spot = *flow_.random.Pick(spots_);
    const Vec2 offset = Flat(spot.position - surroundings_.Player());
    const bool ahead = surroundings_.Faces(spot.position), coming = Dot(offset, spot.forward) < 0;
    const float distance = Length(offset);
    if (unseen && distance < population_.nearest) continue;
    // Such a car would soon count as leaving, so it must start well short of that distance.
    if (!coming && !ahead && distance > population_.leaving / 2) continue;
    // The lowest cost wins: 250 m ahead and coming costs 250, while 100 m behind and going away
    // costs 300.
    const float cost = distance * (ahead ? 1 : 2) * (coming ? 1 : 1.5f);
    const float spacing =
        population_.spacing[static_cast<int>(network_.ways[spot.point.lane].kind)];
    // Comparing the cost first spares the room check for a spot that cannot win.
    if (cost >= bestCost || !flow_.HasRoom(spot, spacing * flow_.random.Range(1, 1.6f))) continue;
    if (unseen && Seen(spot.position, spot.forward)) continue;
    best = &spot;
    bestCost = cost;
  }
  if (!best) return;
  flow_.Enter(flow_.drivers[car], best->point);
  cars_[car]->Appear(flow_.drivers[car]);
}

bool Pool::Seen(Vec3 position, Vec2 forward) const {
  return Distance(position, surroundings_.Player()) < population_.sight &&
         surroundings_.InView(position, forward);
}

}  // namespace boleia::traffic
