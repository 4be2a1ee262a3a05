// What drivers know of the map's lanes beforehand: how fast each may be taken, which lie side by
// side and which cross. Derived once: `engine.Shared<traffic::Network>()`.
#pragma once

#include <optional>
#include <vector>

#include "map/lanes.h"
#include "map/roads.h"

namespace boleia {
class Engine;
struct Map;
}  // namespace boleia

namespace boleia::traffic {

// The speed from which a driver slows gently to `speed` in this distance.
inline float SpeedBefore(float speed, float metres) {
  constexpr float kEasing = 1.2f;  // m/s²
  return std::sqrt(speed * speed + 2 * kEasing * std::max(metres, 0.0f));
}

// Another way across the same junction that comes too near this one.
struct Conflict {
  int lane = -1;
  // How far along the other a tail must be to be out of the way; negative if it never is in it.
  float clearAt = -1;
  float clearAtIfLong = -1;
};

struct Way {
  static constexpr float kSpeedSpacing = 4;  // m

  const Lane* lane = nullptr;
  float length = 0;
  RoadKind kind = RoadKind::Country;
  std::vector<float> speeds;  // m/s
  std::vector<int> exits;     // the next lanes that are open to traffic
  int beside = -1;            // the highway's other lane in this direction
  int oncoming = -1;          // on a road with one lane each way
  std::optional<float> toll;  // how far along the plaza is
  std::optional<float> rails;
  std::vector<Conflict> conflicts;

  bool InJunction() const { return lane->junction >= 0; }
  float SpeedAt(float along) const;
  // Traffic passes a toll plaza in the inner lane: the outer one charges the player.
  bool MustLeave(float along) const;
};

class Network {
 public:
  struct Spot {
    LanePoint point;
    Vec3 position;
    Vec2 forward;
  };

  const Map& map;
  std::vector<Way> ways;    // by lane
  std::vector<Spot> spots;  // where a car may appear

  explicit Network(Engine& engine);

 private:
  void SurveyRoad(int index);
  void FindConflicts();
  void AddSpots(int index);
};

}  // namespace boleia::traffic
