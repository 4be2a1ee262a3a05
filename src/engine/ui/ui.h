#pragma once

#include <filesystem>

namespace boleia {

class Engine;

class Ui {
 public:
  explicit Ui(Engine&) {}
  void DeliverPointers() {}
  void Draw() {}
};

}  // namespace boleia
