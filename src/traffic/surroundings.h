// Tells the traffic about the scene: what stands or moves on the roads, where the player is, and
// what the player can see.
#pragma once

#include <vector>

#include "traffic/footprint.h"

namespace boleia {
class Collider;
class Engine;
}  // namespace boleia

namespace boleia::traffic {

// As of the last Update.
class Surroundings {
 public:
  explicit Surroundings(Engine& engine);

  // Replaces the obstacles with those of now.
  void Update(std::vector<Obstacle>& obstacles);

  // The truck or the walker, whichever the camera is with.
  Vec3 Player() const { return player_; }
  // The player is somewhere new, and so is the view.
  bool PlayerJumped() const { return jumped_; }
  // Of the bodies that were put down or switched on since the update before.
  const std::vector<Footprint>& Arrivals() const { return arrivals_; }
  const Pose& Eye() const { return eye_; }
  // Whether the point is before the camera, or nearly.
  bool Faces(Vec3 point) const;
  // Whether it faces a vehicle there, with no hill or house between.
  bool InView(Vec3 position, Vec2 forward) const;

 private:
  struct Known {
    const Collider* collider;  // only compared
    Vec2 centre;
  };

  void Add(Collider& collider, std::vector<Obstacle>& obstacles);

  Engine& engine_;
  Pose eye_;
  float viewCosine_ = -1;
  Vec3 player_{kInfinity};
  bool jumped_ = false;
  std::vector<Known> known_, knownBefore_;
  std::vector<Footprint> arrivals_;
};

}  // namespace boleia::traffic
