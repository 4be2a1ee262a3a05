// Whether and where two shapes touch, by Bullet's algorithms.
#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "engine/physics/internal/shape.h"

namespace boleia {

class NarrowPhase {
 public:
  struct Release {
    void operator()(btCollisionAlgorithm* algorithm) const;
    btDispatcher* dispatcher;
  };
  // What is remembered of a pair of solids from one step to the next.
  struct Cache {
    std::unique_ptr<btCollisionAlgorithm, Release> algorithm;
    btPersistentManifold* manifold = nullptr;  // the algorithm's
  };

  NarrowPhase();

  bool Touches(const btCollisionShape& convex, const btTransform& at, const Shape& shape);
  // Brings the contact points up to date. The first shape is convex.
  void Collide(const Shape& a, const Shape& b, Cache& cache);

 private:
  decltype(Cache::algorithm) AlgorithmFor(const btCollisionObjectWrapper& a,
                                          const btCollisionObjectWrapper& b);
  btCollisionObjectWrapper Wrap(const Shape& shape) const;

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btCollisionObject scenery_;  // stands for every shape without a body
  btManifoldArray manifolds_;
};

}  // namespace boleia
