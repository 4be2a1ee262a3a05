// The game's window: an OpenGL ES 3 context, the system's input events, and the pace of frames.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace boleia {

class Engine;

// Must outlive any engine that draws in it.
class Window {
 public:
  // Full screen if no size is given. Throws std::runtime_error, with one line for the player, if
  // there is no display or no OpenGL ES 3.
  Window(const std::string& title, std::optional<Size> size);
  ~Window();

  Size PixelSize() const;
  bool HasTouchScreen() const;

  // Plays until the window is closed or the game asks to quit.
  void Run(Engine& engine);
  // Shows what has been drawn, also from the middle of a long frame.
  void Present();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

// Where this user's save and pictures belong.
std::filesystem::path UserSaveDir(const std::string& gameName);
std::filesystem::path UserPicturesDir();

}  // namespace boleia
