// Watches the traffic of a driving scene, frame by frame, for what must never happen.
#pragma once

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "map/map.h"
#include "play/player.h"
#include "traffic/traffic_car.h"
#include "traffic/traffic_manager.h"

namespace boleia {

// Holds references into the player's scene, so the player must outlive the watch. The junction and
// car tables are sized once, at construction.
class Watch {
 public:
  std::string fault;         // the first
  float longestStand = 0;    // s
  int fewest = 1000;         // live cars
  std::vector<int> crossed;  // cars, by junction

  explicit Watch(Player& player)
      : crossed(player.engine.Shared<Map>().junctions.size()),
        player_(player),
        manager_(*player.engine.scene.Find<TrafficManager>()),
        lanes_(manager_.cars.size()) {}

  void For(float seconds) {
    constexpr float kEvery = 0.25f;
    // Rounds up to whole steps: 1 s gives four looks, while 0.3 s gives two and takes 0.5 s.
    for (float gone = 0; gone < seconds; gone += kEvery) {
      player_.Wait(kEvery);
      Look();
    }
  }

  void Look() {
    const auto drivers = manager_.Drivers();
    fewest = std::min(fewest, manager_.LiveCars());
    for (size_t i = 0; i < drivers.size(); ++i) {
      const traffic::Driver& driver = drivers[i];
      if (!driver.Live()) continue;
      const traffic::Way& way = driver.WayAt(0);
      longestStand = std::max(longestStand, driver.standing);
      // The exchange stores the lane the car is on now and yields the one from the last look, so a
      // car that spends several looks inside a junction is counted once.
      if (std::exchange(lanes_[i], driver.route[0]) != driver.route[0] && way.InJunction()) {
        ++crossed[way.lane->junction];
      }
      if (!driver.Driving()) Note(driver, "was hit");
      // Within 35 of the toll a car may be on an overtaking lane, but not while it has a detour.
      if (way.toll && std::abs(driver.along - *way.toll) < 35 &&
          (!way.lane->overtaking || driver.detour)) {
        Note(driver, "is in the player's toll lane");
      }
      // Comparing with earlier drivers alone tests each pair once.
      for (const traffic::Driver& other : drivers.first(i)) {
        if (other.Live() && other.area.Overlaps(driver.area)) Note(driver, "is inside another");
      }
    }
  }

 private:
  void Note(const traffic::Driver& driver, const char* what) {
    // Later faults are dropped, so the text tells where trouble began.
    if (!fault.empty()) return;
    fault = fmt::format("at {:.1f} s a car at ({:.0f}, {:.0f}) {}", player_.engine.time.now,
                        driver.area.centre.x, driver.area.centre.y, what);
  }

  Player& player_;
  const TrafficManager& manager_;
  std::vector<int> lanes_;  // by car
};

}  // namespace boleia
