#pragma once

#include <filesystem>

namespace boleia {

class Engine;

class Preferences {
 public:
  explicit Preferences(const std::filesystem::path&) {}
  void Update() {}
};

}  // namespace boleia
