// Keeps one piece of a scene in step with another, where that is too little for a class of its own.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace boleia {

class EachFrame : public Component {
 public:
  explicit EachFrame(std::function<void()> step) : step_(std::move(step)) {}

  void OnAfterFrame() override { step_(); }

 private:
  std::function<void()> step_;
};

}  // namespace boleia
