#pragma once

#include <filesystem>

namespace boleia {

class Engine;

class Audio {
 public:
  explicit Audio(Engine&) {}
  void Update() {}
};

}  // namespace boleia
