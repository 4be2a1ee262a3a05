// Finds shapes by where they are. Solid scenery has a tree to itself, which nothing disturbs and
// which most things that move never need to search.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/shape.h"
#include "engine/physics/physics.h"

namespace boleia {

// A ray, or the path of a sphere.
struct Sweep {
  Vec3 origin;
  Vec3 direction;  // of length 1
  float distance = 0;
  float radius = 0;

  struct Span {
    float from, to;
  };
  // The part of the path that lies in or just around a box.
  std::optional<Span> Through(const Bounds& bounds) const;
  std::optional<RayHit> Against(const Shape& shape) const;
};

struct ShapeHit : RayHit {
  Shape* shape = nullptr;
};

inline bool Overlap(const Bounds& a, const Bounds& b, float margin = 0) {
  return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max) + margin));
}

class ShapeIndex {
 public:
  // Adds the shape, or follows it to its new bounds.
  void Update(Shape& shape);
  void Remove(Shape& shape);
  // Worth calling after many shapes were added.
  void Balance();

  // Both visit the shapes that may lie within the bounds.
  template <class Visitor>
  void VisitScenery(const Bounds& bounds, Visitor&& visitor) const {
    Walk(
        scenery_.m_root, [&](const Bounds& node) { return Overlap(node, bounds); }, visitor);
  }
  template <class Visitor>
  void VisitOthers(const Bounds& bounds, Visitor&& visitor) const {
    Walk(
        others_.m_root, [&](const Bounds& node) { return Overlap(node, bounds); }, visitor);
  }

  // The nearest hit on a shape that `accepts` lets through.
  template <class Filter>
  std::optional<ShapeHit> Cast(Sweep sweep, Filter&& accepts) const {
    std::optional<ShapeHit> nearest;
    const auto onPath = [&](const Bounds& node) { return sweep.Through(node).has_value(); };
    const auto test = [&](Shape& shape) {
      if (const auto hit = accepts(shape) ? sweep.Against(shape) : std::nullopt) {
        nearest = ShapeHit{*hit, &shape};
        sweep.distance = hit->distance;
      }
    };
    Walk(scenery_.m_root, onPath, test);
    Walk(others_.m_root, onPath, test);
    return nearest;
  }

 private:
  template <class Test, class Visitor>
  static void Walk(const btDbvtNode* node, const Test& enters, Visitor& visitor) {
    if (!node || !enters({FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())}))
      return;
    if (node->isleaf()) return visitor(*static_cast<Shape*>(node->data));
    for (const btDbvtNode* child : node->childs) Walk(child, enters, visitor);
  }

  btDbvt scenery_;
  btDbvt others_;
  int added_ = 0;  // since the trees were last balanced
};

}  // namespace boleia
