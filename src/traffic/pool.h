// Drives the cars, takes those away that the player has left behind, and brings them back unseen
// where they will be met.
#pragma once

#include "traffic/flow.h"
#include "traffic/surroundings.h"
#include "traffic/traffic_car.h"

namespace boleia::traffic {

class Pool final : public Component {
 public:
  bool refills = false;

  Pool(Engine& engine, const Habits& habits, const Population& population,
       std::vector<Ref<TrafficCar>> cars);

  std::span<const Driver> Drivers() const { return flow_.drivers; }
  void Clear(Vec3 centre, float radius);

  void OnPhysicsStep() override;

 private:
  enum class Entrance { Unseen, Anywhere };

  void StartAfresh();
  void MakeRoomForArrivals();
  void Tend(size_t car);
  bool IsSpent(const Driver& driver) const;
  void Remove(size_t car);
  void FindSpots();
  void TryToPlace(size_t car, Entrance entrance);
  bool Seen(Vec3 position, Vec2 forward) const;

  const Network& network_;
  Population population_;
  std::vector<Ref<TrafficCar>> cars_;
  Flow flow_;
  Surroundings surroundings_;
  std::vector<const Network::Spot*> spots_;  // within reach
  size_t turn_ = 0;
};

}  // namespace boleia::traffic
