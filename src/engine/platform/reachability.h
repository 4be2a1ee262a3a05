// Whether the device is online.
#pragma once

#include <chrono>
#include <optional>

namespace boleia {

class Engine;

// One per engine: `engine.Shared<Reachability>().Online()`. Cheap enough to ask every frame.
class Reachability {
 public:
  // Empty: online while any network interface other than loopback is up.
  std::optional<bool> forced;

  explicit Reachability(Engine& engine);
  bool Online();

 private:
  std::chrono::steady_clock::time_point nextLook_;
  bool online_ = false;
};

}  // namespace boleia
