#pragma once

#include <filesystem>

namespace boleia {

class Engine;

class Physics {
 public:
  explicit Physics(Engine&) {}
  void BeginStep() {}
  void Simulate(float) {}
  void Interpolate(float) {}
};

}  // namespace boleia
