// The player's pictures. A desktop has no picker to borrow, so the game supplies its own.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace boleia {

class Engine;

// One per engine: `engine.Shared<Gallery>()`.
class Gallery {
 public:
  using Path = std::filesystem::path;
  // With no path if the player cancelled.
  using Picked = std::function<void(std::optional<Path>)>;

  std::function<void(const std::string& title, const std::vector<Path>&, Picked)> showPicker;

  explicit Gallery(Engine& engine);

  // Offers the files of a type such as "image/png" in the pictures folder and its own folders,
  // newest first.
  void Pick(const std::string& mediaType, const std::string& title, Picked picked) const;

 private:
  Path folder_;
};

}  // namespace boleia
