// The physics service: gravity, which layers meet, and questions about what is where.
// The components are in rigid_body.h, collider.h, terrain.h, wheel_collider.h and joint.h.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace boleia {

class PhysicsWorld;
class RigidBody;
class Terrain;

inline constexpr LayerMask kDefaultRayLayers = ~LayerBit(kIgnoreRaycastLayer);

// What a cast or an overlap test may find. Both pass over triggers and layer 2 unless told.
struct QueryFilter {
  LayerMask layers = kDefaultRayLayers;
  bool triggers = false;
  const Object* ignore = nullptr;  // with all below it
};

struct RayHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;  // good until the end of the frame
};

class Physics {
 public:
  explicit Physics(Engine& engine);
  ~Physics();

  Vec3 gravity{0, -9.81f, 0};

  // For contacts, triggers and wheels. All layers meet to begin with; this outlives scenes.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return !(apart_[a] & LayerBit(b)); }

  // Casts give the nearest hit. They miss the backs of triangles and colliders that they start
  // in, and never see wheels. A direction may have any length.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = kInfinity,
                                const QueryFilter& filter = {});
  std::optional<RayHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
  std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                   const QueryFilter& filter = {});

  // Every collider that touches the volume, oldest first. The list is reused by the next test.
  const std::vector<Collider*>& OverlapSphere(Vec3 centre, float radius,
                                              const QueryFilter& filter = {});
  const std::vector<Collider*>& OverlapBox(const Pose& pose, Vec3 size,
                                           const QueryFilter& filter = {});
  // The solid colliders of every body, in that same list.
  const std::vector<Collider*>& BodyColliders(LayerMask layers);

  // The first of the terrains that are now running, or null.
  Terrain* ActiveTerrain() const;

  // The loop's side.

  // Puts bodies back where they truly are.
  void BeginStep();
  // Moves everything on, then delivers trigger and collision events.
  void Simulate(float seconds);
  // Shows bodies this far, 0..1, through their last step.
  void Interpolate(float fraction);

  // For the physics components.
  PhysicsWorld& world() const { return *world_; }

 private:
  LayerMask apart_[32] = {};
  std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace boleia
