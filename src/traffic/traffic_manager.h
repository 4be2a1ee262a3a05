// Keeps computer-driven traffic alive around the player. While it is disabled no new cars appear;
// those that are left drive on until they are out of sight.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "traffic/settings.h"

namespace boleia {

class TrafficCar;
namespace traffic {
struct Driver;
class Pool;
}  // namespace traffic

// The tag of each car's one collider, and the layer that it is on.
inline constexpr char kTrafficTag[] = "TrafficCar";
inline constexpr int kTrafficLayer = 9;

class TrafficManager final : public Component {
 public:
  traffic::Habits habits;
  traffic::Population population;
  std::vector<Ref<TrafficCar>> cars;  // on inactive objects

  // Every car within the radius vanishes at once.
  void ClearArea(Vec3 centre, float radius);
  int LiveCars() const;
  // One for each of `cars`, live or not.
  std::span<const traffic::Driver> Drivers() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<traffic::Pool> pool_;
};

}  // namespace boleia
