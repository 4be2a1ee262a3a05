// What things cover of the ground, which is all that drivers see of them.
#pragma once

#include "map/course.h"

namespace boleia::traffic {

// A rectangle on the map.
struct Footprint {
  Vec2 centre{0};
  Vec2 forward{0, 1};
  Vec2 half{0};  // of its width and length

  // Of a box that stands more or less upright.
  static Footprint Of(const Pose& middle, Vec3 size) {
    return {Flat(middle.position), Heading(YawOf(middle.rotation * kForward)), Flat(size) / 2.0f};
  }

  // As (right, ahead).
  Vec2 Resolve(Vec2 vector) const { return {Dot(vector, RightOf(forward)), Dot(vector, forward)}; }
  // Zero inside.
  float DistanceTo(Vec2 point) const {
    return Length(glm::max(glm::abs(Resolve(point - centre)) - half, 0.0f));
  }
  // With all that it covers on its way.
  Footprint Swept(Vec2 travel) const {
    return {centre + travel / 2.0f, forward, half + glm::abs(Resolve(travel)) / 2.0f};
  }
  bool Overlaps(const Footprint& other, float margin = 0) const {
    return !Separates(other, margin) && !other.Separates(*this, margin);
  }

 private:
  bool Separates(const Footprint& other, float margin) const {
    const Vec2 reach = glm::abs(Resolve(RightOf(other.forward))) * other.half.x +
                       glm::abs(Resolve(other.forward)) * other.half.y;
    const Vec2 apart = glm::abs(Resolve(other.centre - centre)) - half - reach;
    return std::max(apart.x, apart.y) > margin;
  }
};

struct Obstacle {
  enum class Kind {
    Car,     // of the traffic, and driving
    Body,    // a wreck, a parked trailer, a pedestrian, the train
    Player,  // the truck or the walker
    Line,    // holds only those who drive the way it faces
  };

  Footprint area;
  Vec2 velocity{0};
  Kind kind = Kind::Body;

  bool Standing() const { return LengthSquared(velocity) < 1; }
};

}  // namespace boleia::traffic
