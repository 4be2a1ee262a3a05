#include "engine/physics/internal/narrow_phase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/internal/body.h"

namespace boleia {
namespace {

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

struct AnyTouch : btManifoldResult {
  using btManifoldResult::btManifoldResult;
  void addContactPoint(const btVector3&, const btVector3&, btScalar gap) override {
    found |= gap <= 0;
  }
  bool found = false;
};

constexpr float kSquarelyMet = 0.5f;  // cosine between the contact's normal and the face's

// Triangles push only along their faces, so that nothing catches on the edges between them.
// Round shapes are left to ride over edges, as a walker does over a kerb.
struct SmoothContacts : btManifoldResult {
  using btManifoldResult::btManifoldResult;

  void addContactPoint(const btVector3& normal, const btVector3& onB, btScalar gap) override {
    if (m_body1Wrap->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) {
      return btManifoldResult::addContactPoint(normal, onB, gap);
    }
    if (gap > m_manifoldPtr->getContactBreakingThreshold()) return;
    btVector3 face;
    static_cast<const btTriangleShape*>(m_body1Wrap->getCollisionShape())->calcNormal(face);
    if (!IsFinite(FromBullet(face))) return;
    face = m_body1Wrap->getWorldTransform().getBasis() * face;
    const bool behind = face.dot(Centre() - onB) < 0;
    const bool round = !m_body0Wrap->getCollisionShape()->isPolyhedral();
    if (round && !(terrain && behind)) return btManifoldResult::addContactPoint(normal, onB, gap);
    if (behind && !terrain) face = -face;
    // A face seen far askew is met at an edge or a corner of a solid: pushed along the face, a
    // body that grazes it would be held from moving either way along it.
    const float along = normal.dot(face);
    if (!terrain && along < kSquarelyMet) return;
    const btVector3 onA = onB + normal * gap;
    const float height = gap * (behind && terrain ? 1 : std::max(along, 0.0f));
    btManifoldResult::addContactPoint(face, onA - face * height, height);
  }

  bool terrain = false;  // has no underside

 private:
  // The side of a face is the whole body's, or its colliders astride the face would push it two
  // ways at once.
  btVector3 Centre() const {
    const btRigidBody* body = btRigidBody::upcast(m_body0Wrap->getCollisionObject());
    return (body ? body->getWorldTransform() : m_body0Wrap->getWorldTransform()).getOrigin();
  }
};

}  // namespace

void NarrowPhase::Release::operator()(btCollisionAlgorithm* algorithm) const {
  algorithm->~btCollisionAlgorithm();
  dispatcher->freeCollisionAlgorithm(algorithm);
}

NarrowPhase::NarrowPhase() : configuration_(SmallPools()), dispatcher_(&configuration_) {
  dispatcher_.setDispatcherFlags(0);  // the same contact distance for shapes of any size
}

btCollisionObjectWrapper NarrowPhase::Wrap(const Shape& shape) const {
  const btCollisionObject* object = shape.body ? &shape.body->rigid : &scenery_;
  return {nullptr, shape.Form(), object, shape.transform, -1, -1};
}

decltype(NarrowPhase::Cache::algorithm) NarrowPhase::AlgorithmFor(
    const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
  return {dispatcher_.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS), {&dispatcher_}};
}

bool NarrowPhase::Touches(const btCollisionShape& convex, const btTransform& at,
                          const Shape& shape) {
  const btCollisionObjectWrapper a(nullptr, &convex, &scenery_, at, -1, -1), b = Wrap(shape);
  AnyTouch result(&a, &b);
  AlgorithmFor(a, b)->processCollision(&a, &b, {}, &result);
  return result.found;
}

void NarrowPhase::Collide(const Shape& a, const Shape& b, Cache& cache) {
  const btCollisionObjectWrapper first = Wrap(a), second = Wrap(b);
  if (!cache.algorithm) cache.algorithm = AlgorithmFor(first, second);
  SmoothContacts result(&first, &second);
  result.terrain = b.Form()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
  cache.algorithm->processCollision(&first, &second, {}, &result);
  manifolds_.resizeNoInitialize(0);
  cache.algorithm->getAllContactManifolds(manifolds_);
  cache.manifold = manifolds_.size() > 0 ? manifolds_[0] : nullptr;
}

}  // namespace boleia
