#include "traffic/traffic_manager.h"

#include "engine/engine.h"
#include "traffic/pool.h"

namespace boleia {

void TrafficManager::ClearArea(Vec3 centre, float radius) {
  if (pool_) pool_->Clear(centre, radius);
}

int TrafficManager::LiveCars() const {
  return std::ranges::count_if(Drivers(), &traffic::Driver::Live);
}

std::span<const traffic::Driver> TrafficManager::Drivers() const {
  return pool_ ? pool_->Drivers() : std::span<const traffic::Driver>();
}

// The pool is a component of its own, so that it goes on driving while this one is disabled.
void TrafficManager::OnCreate() {
  pool_ = object().Add<traffic::Pool>(engine(), habits, population, cars);
}

void TrafficManager::OnEnable() { pool_->refills = true; }

void TrafficManager::OnDisable() {
  if (pool_) pool_->refills = false;
}

}  // namespace boleia
