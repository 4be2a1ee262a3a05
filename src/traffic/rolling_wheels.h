// The wheels of a traffic car, which roll and steer while the eye is near enough to see them.
// Further off they stand still in the body's mesh and cost nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace boleia {

class Mesh;
class MeshRenderer;
class SpinBlur;

class RollingWheels {
 public:
  struct Wheel {
    Ref<Object> object;  // at the hub, under `group`
    Ref<SpinBlur> blur;
    bool steered = false;
  };

  Ref<MeshRenderer> body;
  std::shared_ptr<Mesh> whole, bare;  // the body with its wheels and without
  Ref<Object> group;                  // active only near the eye
  std::vector<Wheel> wheels;
  float radius = 0.3f;
  float wheelbase = 2.5f;

  // Once a step, after the car has been put at `pose`, having gone `travelled` metres, backwards
  // when negative.
  void Turn(const Pose& pose, float travelled, const Pose& eye);
  // Where the car is from now on has nothing to do with where it was.
  void Forget() { heading_.reset(); }

 private:
  void SetNear(bool near);
  void Steer(Vec3 heading, float travelled);

  float rolled_ = 0;  // degrees
  float steer_ = 0;   // degrees, to the right
  std::optional<Vec3> heading_;
};

}  // namespace boleia
