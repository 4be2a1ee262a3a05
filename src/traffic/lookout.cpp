#include "traffic/lookout.h"

namespace boleia::traffic {
namespace {

constexpr float kElbowRoom = 0.3f, kShortestStride = 0.6f;  // m
constexpr float kForesight = 1.5f, kMostForesight = 10;     // s, m
constexpr float kLateBraking = 5;                           // m/s²

bool Heeds(const Driver& driver, const Footprint& line) {
  const Vec2 nose = driver.area.centre + driver.area.forward * driver.area.half.y;
  return Dot(line.forward, driver.area.forward) > 0.3f &&
         Dot(line.centre - nose, line.forward) > driver.speed * driver.speed / (2 * kLateBraking);
}

// What crosses the driver's way already counts where it is about to be.
Obstacle Foreseen(const Driver& driver, Obstacle obstacle) {
  const float speed = Length(obstacle.velocity);
  if (std::abs(Dot(obstacle.velocity, driver.area.forward)) < 0.85f * speed) {
    const float seconds = std::min(kForesight, kMostForesight / speed);
    obstacle.area = obstacle.area.Swept(obstacle.velocity * seconds);
  }
  return obstacle;
}

}  // namespace

void Lookout::Survey(const Driver& driver, std::span<const Driver> all,
                     std::span<const Obstacle> others) {
  const auto near = [&](const Footprint& area) {
    return LengthSquared(area.centre - driver.area.centre) < kRange * kRange;
  };
  seen_.clear();
  for (const Driver& other : all) {
    if (&other == &driver || !other.Live() || !near(other.area)) continue;
    seen_.push_back(other.AsObstacle());
    // One who is changing lanes is in both.
    if (other.Driving() && other.detour && !other.detour->holdsOncomingAt) {
      seen_.push_back(other.AsObstacle());
      seen_.back().area = Footprint::Of(other.WayAt(0).lane->path.PoseAt(other.along),
                                        {other.build.width, 0, other.build.length});
    }
  }
  for (const Obstacle& other : others) {
    const bool ignored = other.kind == Obstacle::Kind::Line && !Heeds(driver, other.area);
    if (near(other.area) && !ignored) seen_.push_back(Foreseen(driver, other));
  }
}

// Each stride is as long as the nearest thing is far, so an empty road takes only a few.
Sighting Lookout::Trace(const Driver& driver, float from, float to) const {
  const float radius = driver.build.width / 2 + kElbowRoom, way = Sign(to - from);
  for (float gone = 0; gone <= std::abs(to - from);) {
    const float at = from + way * gone;
    const Vec2 point = Flat(driver.PointAt(at));
    const Obstacle* nearest = nullptr;
    float distance = kInfinity;
    for (const Obstacle& obstacle : seen_) {
      const float apart = obstacle.area.DistanceTo(point);
      if (apart < distance) distance = apart, nearest = &obstacle;
    }
    if (distance < radius) {
      const Vec2 direction = Normalized(Flat(driver.PointAt(at + 1)) - point);
      return {nearest, gone + distance, Dot(nearest->velocity, direction)};
    }
    gone += std::max(distance - radius, kShortestStride);
  }
  return {};
}

Sighting Lookout::Ahead(const Driver& driver) const {
  // Even from a standstill, far enough to see across a junction.
  const float range = std::min(70 + 3 * driver.speed, kRange);
  return Trace(driver, driver.Nose(), driver.Nose() + range);
}

}  // namespace boleia::traffic
