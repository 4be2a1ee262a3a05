// Game time, real time, and the fixed steps that physics takes through game time.
#pragma once

#include <algorithm>
#include <cstdint>

namespace boleia {

class Clock {
 public:
  static constexpr float kStep = 0.02f;
  // A longer stall is not caught up with.
  static constexpr float kLongestFrame = 0.1f;

  float scale = 1;      // 0 pauses the game
  float delta = 0;      // game seconds of this frame; kStep inside a physics step
  float realDelta = 0;  // seconds of this frame, whatever the scale
  double now = 0;       // game seconds since the start
  double realNow = 0;
  int64_t frame = 0;

  void BeginFrame(float realSeconds) {
    realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = frameDelta_ = realDelta * std::max(scale, 0.0f);
    realNow += realDelta;
    now += delta;
    unstepped_ += delta;
    ++frame;
  }

  // True, and inside a step, while this frame still owes physics one.
  bool BeginStep() {
    const bool due = unstepped_ >= kStep;
    if (due) unstepped_ -= kStep;
    delta = due ? kStep : frameDelta_;
    return due;
  }

  // How far this frame lies between the last step and the next, 0..1.
  float StepFraction() const { return static_cast<float>(unstepped_ / kStep); }

 private:
  float frameDelta_ = 0;
  double unstepped_ = 0;
};

}  // namespace boleia
