// The most frames a second that a window shows, if its display can show as many.
#pragma once

namespace boleia {

// One for each engine: `engine.Shared<FrameCap>()`.
struct FrameCap {
  int targetFrameRate = 60;
};

}  // namespace boleia
