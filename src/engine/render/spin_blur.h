// Stands smoother meshes in for a spinning one as it turns faster, so that a pattern repeated round
// its axis, such as a wheel's slots, shows as a blur instead of strobing.
//
//   auto& blur = wheel.Add<SpinBlur>(std::vector{sharp, smoother, smooth}, 45.0f);
//   blur.Spin(degreesPerSecond);  // by whatever turns it, once a frame or a step
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace boleia {

class Mesh;

// Its object has a MeshRenderer, whose mesh it changes.
class SpinBlur final : public Component {
 public:
  using Looks = std::vector<std::shared_ptr<Mesh>>;

  // `looks` run from sharp to smooth; `later`, if given, makes more when they are first needed. The
  // pattern repeats every `period` degrees.
  SpinBlur(Looks looks, float period, std::function<Looks()> later = {});

  void Spin(float degreesPerSecond);
  // 0 while the pattern is seen to turn, up to 1 where it moves so far between frames that the eye
  // could take it for turning the other way.
  static float Blur(float degreesPerFrame, float period);
  // Those made so far.
  const Looks& Made() const { return looks_; }

 private:
  Looks looks_;
  float period_;
  std::function<Looks()> later_;
  float blur_ = 0;
  size_t shown_ = 0;
};

}  // namespace boleia
