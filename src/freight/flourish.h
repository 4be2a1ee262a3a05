// A short animation that plays each time its object is shown.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace boleia {

class Flourish : public Component {
 public:
  // `pose` is given the share of `seconds` that has passed, and last of all 1.
  Flourish(float seconds, std::function<void(Object&, float)> pose)
      : seconds_(seconds), pose_(std::move(pose)) {}

  void OnEnable() override { pose_(object(), share_ = 0); }
  void OnFrame() override {
    if (share_ < 1) pose_(object(), share_ = Clamp01(share_ + engine().time.delta / seconds_));
  }

 private:
  float seconds_;
  std::function<void(Object&, float)> pose_;
  float share_ = 0;
};

}  // namespace boleia
