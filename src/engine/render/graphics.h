#pragma once

#include <filesystem>

namespace boleia {

class Engine;

class Graphics {
 public:
  explicit Graphics(Engine&) {}
  void DrawScene() {}
};

}  // namespace boleia
