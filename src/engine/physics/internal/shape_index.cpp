/*
 * Casts rays and swept balls against single shapes, and keeps shapes in two bounding-volume trees.
 * Through trims a cast to the stretch near a shape's bounds, and Against gives that stretch to
 * Bullet, save for a ray on a box, which is solved directly. Update files a shape in the tree for
 * its kind, Remove takes it out, and Balance rebuilds both trees after many insertions. A shape's
 * tree and leaf are set and cleared together.
 */
#include "engine/physics/internal/shape_index.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace boleia {
namespace {

constexpr float kSkin = 0.05f;    // metres around any bounds
constexpr float kRoomToMove = 1;  // a moving shape keeps its place in the tree for this far
constexpr int kManyShapes = 200;

// Bullet's own is iterative, and misses by centimetres on a large box.
std::optional<RayHit> RayOnBox(const Sweep& ray, const Shape& shape) {
  const btMatrix3x3& basis = shape.transform.getBasis();
  const Vec3 half =
      FromBullet(static_cast<const btBoxShape*>(shape.Form())->getHalfExtentsWithMargin());
  const Vec3 origin = FromBullet(shape.transform.invXform(ToBullet(ray.origin)));
  // A vector times a matrix is multiplied by the transpose, here the inverse rotation, so
  // distances along the ray stay those of the world.
  const Vec3 direction = FromBullet(ToBullet(ray.direction) * basis);
  float enter = -kInfinity, leave = ray.distance;
  int face = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return {};
      continue;
    }
    const float side = Sign(direction[axis]) * half[axis];
    leave = std::min(leave, (side - origin[axis]) / direction[axis]);
    // The last near face to be crossed is the one hit: going from −3 towards a box of half-width
    // 1, the near face is at 2 and the far one at 4.
    if (const float at = (-side - origin[axis]) / direction[axis]; at > enter) {
      enter = at;
      face = axis;
    }
  }
  // A ray that starts inside the box has a negative enter, and hits nothing.
  if (enter < 0 || enter > leave) return {};
  const Vec3 normal = FromBullet(basis.getColumn(face)) * -Sign(direction[face]);
  return RayHit{ray.origin + ray.direction * enter, normal, enter, &shape.collider};
}

struct NearestOnRay : btCollisionWorld::RayResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
    normal = inWorld ? result.m_hitNormalLocal : *basis * result.m_hitNormalLocal;
    return m_closestHitFraction = result.m_hitFraction;
  }
  const btMatrix3x3* basis = nullptr;
  btVector3 normal{0, 0, 0};
};

struct NearestOnSweep : btCollisionWorld::ConvexResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    // A ball that overlaps the shape from the start is no hit; the unchanged fraction leaves later
    // ones to be found.
    if (result.m_hitFraction <= 0) return m_closestHitFraction;
    normal = result.m_hitNormalLocal;
    return m_closestHitFraction = result.m_hitFraction;
  }
  btVector3 normal{0, 0, 0};
};

}  // namespace

std::optional<Sweep::Span> Sweep::Through(const Bounds& bounds) const {
  Span span{0, distance};
  for (int axis = 0; axis < 3; ++axis) {
    const float low = bounds.min[axis] - origin[axis] - radius - kSkin;
    const float high = bounds.max[axis] - origin[axis] + radius + kSkin;
    if (low > 0 && direction[axis] <= 0) return {};
    if (high < 0 && direction[axis] >= 0) return {};
    if (direction[axis] == 0) continue;
    // For a ray along the axis, bounds from 4 to 6 m ahead give a span of 3.95 to 6.05 with the
    // skin. A negative direction swaps a and b, hence the min and max.
    const float a = low / direction[axis], b = high / direction[axis];
    span = {std::max(span.from, std::min(a, b)), std::min(span.to, std::max(a, b))};
    if (span.from > span.to) return {};
  }
  return span;
}

std::optional<RayHit> Sweep::Against(const Shape& shape) const {
  if (radius == 0 && shape.Form()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return RayOnBox(*this, shape);
  }
  // Only the part near the shape is cast: it is finite, and short enough to be precise.
  const std::optional<Span> span = Through(shape.bounds);
  if (!span || span->from >= span->to) return {};
  const btTransform from = ToBullet(Pose{origin + direction * span->from});
  const btTransform to = ToBullet(Pose{origin + direction * span->to});
  const auto hit = [&](float fraction, const btVector3& normal) -> std::optional<RayHit> {
    // The closest fraction starts at 1 and stays there when nothing is met.
    if (fraction >= 1) return {};
    const float at = Lerp(span->from, span->to, fraction);
    return RayHit{origin + direction * at, Normalized(FromBullet(normal)), at, &shape.collider};
  };

  if (radius == 0) {
    NearestOnRay result;
    result.basis = &shape.transform.getBasis();
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(from, to, nullptr, shape.Form(), shape.transform, result);
    return hit(result.m_closestHitFraction, result.normal);
  }
  const btSphereShape ball(radius);
  NearestOnSweep result;
  btCollisionWorld::objectQuerySingle(&ball, from, to, nullptr, shape.Form(), shape.transform,
                                      result, 0);
  std::optional<RayHit> found = hit(result.m_closestHitFraction, result.normal);
  // The hit is where the ball's centre stopped; the point touched lies one radius back against the
  // normal.
  if (found) found->point -= found->normal * radius;
  return found;
}

void ShapeIndex::Update(Shape& shape) {
  // Solid scenery that has not moved has a tree to itself, which moving shapes and triggers leave
  // undisturbed.
  btDbvt& tree = shape.Mobile() || shape.IsTrigger() ? others_ : scenery_;
  btDbvtVolume volume =
      btDbvtVolume::FromMM(ToBullet(shape.bounds.min - kSkin), ToBullet(shape.bounds.max + kSkin));
  if (shape.tree == &tree) {
    tree.update(shape.leaf, volume, kRoomToMove);
    return;
  }
  // A shape that has changed kind must leave its old tree before joining the other; for a new one
  // this does nothing.
  Remove(shape);
  shape.tree = &tree;
  shape.leaf = tree.insert(volume, &shape);
  ++added_;
}

void ShapeIndex::Remove(Shape& shape) {
  if (shape.leaf) shape.tree->remove(shape.leaf);
  shape.tree = nullptr;
  shape.leaf = nullptr;
}

void ShapeIndex::Balance() {
  // The count starts again at each call, so 150 shapes added before one call and 150 before the
  // next rebuild nothing.
  if (std::exchange(added_, 0) < kManyShapes) return;
  constexpr int kExhaustiveBelow = 4;  // leaves; Bullet's 128 takes cubic time
  scenery_.optimizeTopDown(kExhaustiveBelow);
  others_.optimizeTopDown(kExhaustiveBelow);
}

}  // namespace boleia
