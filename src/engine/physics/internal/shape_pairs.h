// The pairs of shapes that are near each other: which of them touch, the contacts to solve, and
// the events that follow. Only pairs with a shape that has stirred cost anything.
#pragma once

#include "engine/physics/internal/link.h"
#include "engine/physics/internal/narrow_phase.h"
#include "engine/physics/internal/shape_index.h"
#include "engine/physics/internal/touch_events.h"

namespace boleia {

class ShapePairs {
 public:
  ShapePairs(const Physics& physics, const std::vector<Joint*>& joints)
      : physics_(physics), joints_(joints) {}

  // A step, in order.

  void FindAround(Shape& stirred, const ShapeIndex& index);
  void Test();
  void ShareRest();
  void Collect(std::vector<btPersistentManifold*>& contacts, float seconds);
  void Report();

  // Forgets a shape's contact points, but not what it touches.
  void Reset(const Shape& shape);
  // Ends its pairs, with exits for those that touched.
  void Remove(const Shape& shape);

  NarrowPhase narrowPhase;
  TouchEvents events;

 private:
  struct Pair {
    uint64_t key;
    Shape* a;  // convex
    Shape* b;
    bool trigger;
    bool touching = false;
    bool reported = false;  // its enter, and not yet its exit
    bool solved = false;
    NarrowPhase::Cache cache;
    Vec3 relativeVelocity;
  };

  bool Meet(const Shape& a, const Shape& b) const;
  void Add(Shape& a, Shape& b);
  static void Wake(const Pair& pair);
  // Leaves it without shapes, to be erased.
  void End(Pair& pair);
  void Announce(const Pair& pair, Callback callback);

  const Physics& physics_;
  const std::vector<Joint*>& joints_;
  std::vector<Pair> pairs_;  // by key, so that every run takes them in the same order
};

}  // namespace boleia
