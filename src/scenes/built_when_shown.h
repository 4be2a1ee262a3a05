// Puts off making an object's looks until it is first active, so that what stays hidden costs a
// scene's load nothing.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace boleia {

class BuiltWhenShown : public Component {
 public:
  explicit BuiltWhenShown(std::function<void(Object&)> build) : build_(std::move(build)) {}

  void OnCreate() override { build_(object()); }

 private:
  std::function<void(Object&)> build_;
};

}  // namespace boleia
