/*
 * Opens the game's window with an OpenGL ES 3 context and runs the main loop. Each turn of Run
 * delivers events, updates, draws and presents unless the window is minimized, ends the frame, and
 * sleeps until the next is due. Native owns what SDL hands out and shuts SDL down, even when the
 * constructor throws halfway. The last two functions find the user's folders for saves and
 * pictures.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/frame_cap.h"
#include "engine/platform/preferences.h"
#include "engine/platform/system_events.h"

namespace boleia {
namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr int kFallbackRefreshHz = 60;
constexpr Size kSmallestWindow{640, 360};

// Call it straight after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void StartVideo() {
  // Fingers and the mouse each arrive once, as themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Left to itself, SDL falls back on a window that nobody can see.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                          SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm",
                          SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  // These attributes take effect when the window and context are created, so they must be set
  // before that.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the 3D view has a target of its own
}

// A device without the sensor just gets no tilt events. The first accelerometer that opens is
// used, and SDL_Quit closes it.
void OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

// The slower of display and cap decides: 60 Hz with a cap of 30 gives 1/30 s. A rate of 0 means
// that SDL does not know it.
Steady::duration RefreshPeriod(SDL_Window* window, const FrameCap& cap) {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  const int hz = mode.refresh_rate > 0 ? mode.refresh_rate : kFallbackRefreshHz;
  return std::chrono::duration_cast<Steady::duration>(
      Duration(1.0f / std::min(hz, cap.targetFrameRate)));
}

}  // namespace

struct Window::Native {
  // The context goes before its window, and both before SDL. Either may be null if the constructor
  // failed early.
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void Deliver(Engine& engine) const {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) engine.quitRequested = true;
      const std::optional<InputEvent> input = Translate(event, *window);
      if (!input) continue;
      // The system may end a game in the background without running its destructors, so changes
      // are saved now.
      if (std::holds_alternative<input_event::FocusLost>(*input)) engine.prefs.Flush();
      engine.input.Push(*input);
    }
    // Compared first, so that SDL is told only when the wish and its state differ.
    if (engine.input.typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
      engine.input.typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title, std::optional<Size> size)
    : native_(std::make_unique<Native>()) {
  StartVideo();
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(0, &desktop);
  const Size wanted = size.value_or(Size(desktop.w, desktop.h));
  native_->window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
          (size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP));
  if (native_->window) native_->context = SDL_GL_CreateContext(native_->window);
  // Covers a missing window too, since the context is then never created and stays null.
  if (!native_->context) Fail("this display does not offer OpenGL ES 3");
  // Taken side by side, so that the limit never exceeds the size asked for: 800 by 300 gives 640
  // by 300.
  const Size smallest = glm::min(wanted, kSmallestWindow);
  SDL_SetWindowMinimumSize(native_->window, smallest.x, smallest.y);
  SDL_GL_SetSwapInterval(1);
  OpenAccelerometer();
}

// Defined here because destroying `native_` needs the complete Native.
Window::~Window() = default;

Size Window::PixelSize() const {
  Size size;
  SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
  // Even a window with no area counts as 1 by 1, so dividing by its size is defined.
  return glm::max(size, 1);
}

bool Window::HasTouchScreen() const {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    // Direct means that the finger touches the picture itself; a trackpad does not count.
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  }
  return false;
}

// Events gathered here stay queued until Deliver takes them.
void Window::Present() {
  SDL_GL_SwapWindow(native_->window);
  SDL_PumpEvents();  // or the desktop takes a loading game for a hung one
}

void Window::Run(Engine& engine) {
  Steady::time_point last = Steady::now(), due = last;
  while (!engine.quitRequested) {
    native_->Deliver(engine);
    engine.screen = PixelSize();
    const Steady::time_point start = Steady::now();
    // The time from the previous frame's start to this one's, sleep included; close to zero on the
    // first turn.
    engine.Update(Duration(start - std::exchange(last, start)).count());
    // A minimized game still updates. It has no buffer swap to wait for, so the sleep below is all
    // that paces it.
    if (!(SDL_GetWindowFlags(native_->window) & SDL_WINDOW_MINIMIZED)) {
      engine.Draw();
      Present();
    }
    engine.EndFrame();

    // Some drivers accept the swap interval and never wait. Sleeping a hair short of the refresh
    // paces those without costing the others a frame.
    due = std::max(due + RefreshPeriod(native_->window, engine.Shared<FrameCap>()) * 99 / 100,
                   Steady::now());
    // At 60 Hz `due` advances by 16.5 ms, 99% of 16.67. After a late frame it restarts from now,
    // so the loop does not rush to catch up.
    std::this_thread::sleep_until(due);
  }
}

std::filesystem::path UserSaveDir(const std::string& gameName) {
  // SDL creates the folder if needed and leaves the string for the caller to free.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", gameName.c_str()),
                                                        &SDL_free);
  // With no folder to be had, this one fails to be written and the game says so.
  return path ? path.get() : "/dev/null/" + gameName;
}

// Looks for the desktop's own setting in user-dirs.dirs. If the file or the line is missing, the
// folder is "Pictures" in the home directory.
std::filesystem::path UserPicturesDir() {
  const std::filesystem::path home = SDL_getenv("HOME") ? SDL_getenv("HOME") : "/";
  const char* config = SDL_getenv("XDG_CONFIG_HOME");
  std::ifstream folders((config ? config : home / ".config") / "user-dirs.dirs");
  constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"", kHome = "$HOME/";
  for (std::string line; std::getline(folders, line);) {
    if (!line.starts_with(kSetting)) continue;
    // What stands between the first and the last quote: for "$HOME/Photos" the last quote is at 30
    // and the setting's name takes 18, which leaves 12 characters.
    const std::string value = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
    // An absolute value replaces `home` altogether, as `/` does for paths.
    return home / (value.starts_with(kHome) ? value.substr(kHome.size()) : value);
  }
  return home / "Pictures";
}

}  // namespace boleia
