/*
 * Answers questions about what is where and passes the loop's calls on to the world. The queries
 * call Sync first, so they see objects where the game has just put them, even between steps. Casts
 * go through the index and return one hit, while overlap tests gather into a single list owned by
 * the world.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/world.h"

namespace boleia {
namespace {

bool Passes(const Shape& shape, const QueryFilter& filter) {
  return (filter.layers & LayerBit(shape.Layer())) && (filter.triggers || !shape.IsTrigger()) &&
         !(filter.ignore && shape.collider.object().IsWithin(*filter.ignore));
}

// The index narrows the search by bounds, then Touches tests the real shapes.
const std::vector<Collider*>& Overlapping(PhysicsWorld& world, const btCollisionShape& volume,
                                          const Pose& pose, const QueryFilter& filter) {
  world.Sync();
  const btTransform at = ToBullet(pose);
  const Bounds bounds = BoundsOf(volume, at);
  const auto test = [&](Shape& shape) {
    if (Passes(shape, filter) && world.pairs.narrowPhase.Touches(volume, at, shape)) {
      world.overlapping.push_back(&shape.collider);
    }
  };
  world.overlapping.clear();
  world.index.VisitScenery(bounds, test);
  world.index.VisitOthers(bounds, test);
  // The index visits shapes in its own order. Ids are handed out in the order shapes first
  // reported, so sorting by them gives a repeatable result.
  std::ranges::sort(world.overlapping, {}, [](Collider* found) { return Shape::Of(*found).id; });
  return world.overlapping;
}

}  // namespace

Physics::Physics(Engine&) : world_(std::make_unique<PhysicsWorld>(*this)) {}
Physics::~Physics() = default;

// Kept on both sides so that either order of asking agrees: parting 3 and 5 sets bit 5 in
// apart_[3] and bit 3 in apart_[5]. Layers must lie in 0..31.
void Physics::SetLayersCollide(int a, int b, bool collide) {
  apart_[a] = collide ? apart_[a] & ~LayerBit(b) : apart_[a] | LayerBit(b);
  apart_[b] = collide ? apart_[b] & ~LayerBit(a) : apart_[b] | LayerBit(a);
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance,
                                       const QueryFilter& filter) {
  return SphereCast(origin, 0, direction, distance, filter);
}

// Two equal points give no direction, and so no hit.
std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
  return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                          const QueryFilter& filter) {
  const Sweep sweep{origin, Normalized(direction), distance, radius};
  // Adding the two vectors checks both at once, as a part that is not finite stays so in the sum.
  // The negated comparison also turns away a distance that is not a number, while an infinite one
  // passes.
  if (sweep.direction == Vec3(0) || !IsFinite(origin + sweep.direction) || !(distance > 0))
    return {};
  world_->Sync();
  return world_->index.Cast(sweep, [&](const Shape& shape) { return Passes(shape, filter); });
}

const std::vector<Collider*>& Physics::OverlapSphere(Vec3 centre, float radius,
                                                     const QueryFilter& filter) {
  return Overlapping(*world_, btSphereShape(radius), {centre}, filter);
}

const std::vector<Collider*>& Physics::OverlapBox(const Pose& pose, Vec3 size,
                                                  const QueryFilter& filter) {
  // Bullet takes half extents: a size of 2, 4, 6 becomes 1, 2, 3.
  return Overlapping(*world_, btBoxShape(ToBullet(glm::abs(size) / 2.0f)), pose, filter);
}

// Listed body by body, without sorting by age.
const std::vector<Collider*>& Physics::BodyColliders(LayerMask layers) {
  world_->Sync();
  world_->overlapping.clear();
  for (const Body* body : world_->Bodies()) {
    for (Shape* shape : body->shapes) {
      if (Passes(*shape, {.layers = layers})) world_->overlapping.push_back(&shape->collider);
    }
  }
  return world_->overlapping;
}

Terrain* Physics::ActiveTerrain() const {
  return world_->terrains.empty() ? nullptr : world_->terrains.front();
}

void Physics::BeginStep() { world_->BeginStep(); }
void Physics::Simulate(float seconds) { world_->Simulate(seconds); }
void Physics::Interpolate(float fraction) { world_->Interpolate(fraction); }

}  // namespace boleia
