// Trigger and collision events, held until the step is over and the game may safely answer them.
#pragma once

#include <array>
#include <vector>

#include "engine/physics/internal/shape.h"

namespace boleia {

struct TouchEvent {
  static constexpr int kMostPoints = 4;

  Callback callback;
  Shape* a;
  Shape* b;
  // For collisions, as `a` sees them.
  Vec3 relativeVelocity;
  Vec3 impulse;
  std::array<ContactPoint, kMostPoints> points;
  int pointCount = 0;
};

class TouchEvents {
 public:
  // Whether any object on either side would hear it.
  static bool Heard(Callback callback, const Shape& a, const Shape& b);

  void Add(const TouchEvent& event) { waiting_.push_back(event); }
  void Deliver();
  // The shape is about to be freed: what remains of the world hears its exits now.
  void Forget(const Shape& shape);

 private:
  std::vector<TouchEvent> waiting_;
};

}  // namespace boleia
