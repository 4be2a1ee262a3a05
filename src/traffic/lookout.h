// What one driver sees around them, and the first of it that lies on a given line.
#pragma once

#include <span>
#include <vector>

#include "traffic/driver.h"

namespace boleia::traffic {

struct Sighting {
  const Obstacle* what = nullptr;  // null if the way is clear
  float gap = kInfinity;           // m
  float speed = 0;                 // m/s, the way the lane runs

  bool StandingWithin(float metres) const { return what && gap < metres && what->Standing(); }
};

class Lookout {
 public:
  static constexpr float kRange = 150;  // m

  Lookout() { seen_.reserve(128); }

  // Earlier sightings are no longer good.
  void Survey(const Driver& driver, std::span<const Driver> all, std::span<const Obstacle> others);
  // On the way of the driver, or of a copy that tries another, between two distances along it.
  // It looks backwards if `to` is the lesser.
  Sighting Trace(const Driver& driver, float from, float to) const;
  Sighting Ahead(const Driver& driver) const;

 private:
  std::vector<Obstacle> seen_;
};

}  // namespace boleia::traffic
