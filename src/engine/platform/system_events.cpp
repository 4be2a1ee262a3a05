/*
 * Turns one SDL event into at most one engine event. Translate picks a helper by the event's type
 * and keeps nothing between calls; the window is asked afresh for its size and its display's
 * orientation. Positions leave here in drawable pixels counted up from the bottom left, whereas
 * SDL counts down from the top.
 */
#include "engine/platform/system_events.h"

namespace boleia {
namespace {

// Maps `count` scancodes in a row, from `first`, to as many keys from `key`. Both enumerations
// must have the same order within a run.
struct KeyRun {
  SDL_Scancode first;
  Key key;
  int count = 1;
};

// SDL numbers 0 after 9, so it needs an entry of its own.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_1, Key::Alpha1, 9},
    {SDL_SCANCODE_0, Key::Alpha0},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
};

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
  for (const KeyRun& run : kKeyRuns) {
    // C lies 2 after A and gives Key::A + 2. The digit 1 lies 26 after A, just outside that run's
    // offsets 0 to 25, so the search goes on.
    const int offset = event.keysym.scancode - run.first;
    if (offset < 0 || offset >= run.count) continue;
    return input_event::KeyChange{static_cast<Key>(static_cast<int>(run.key) + offset),
                                  event.state == SDL_PRESSED, event.repeat != 0};
  }
  return std::nullopt;
}

std::optional<InputEvent> ButtonEvent(const SDL_MouseButtonEvent& event) {
  // SDL's order is left, middle, right, from 1. The right button, 3, reads index 2 and becomes
  // Mouse1; side buttons give nothing.
  constexpr Key kButtons[] = {Key::Mouse0, Key::Mouse2, Key::Mouse1};
  if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return std::nullopt;
  return input_event::KeyChange{kButtons[event.button - 1], event.state == SDL_PRESSED};
}

// From 0..1 across and down the window.
Vec2 InPixels(Vec2 fraction, SDL_Window& window) {
  Size pixels;
  SDL_GL_GetDrawableSize(&window, &pixels.x, &pixels.y);
  // In a drawable of 800 by 600, (0.25, 0.25) becomes (200, 450).
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels);
}

InputEvent MotionEvent(const SDL_MouseMotionEvent& event, SDL_Window& window) {
  // The mouse is reported in points, which differ from pixels on a dense display. At 400 of 800
  // points the fraction is 0.5, or pixel 800 of 1600.
  Size points;
  SDL_GetWindowSize(&window, &points.x, &points.y);
  // The movement is not scaled to pixels; only its vertical sign is turned.
  return input_event::MouseMove{InPixels(Vec2(event.x, event.y) / Vec2(points), window),
                                Vec2(event.xrel, -event.yrel)};
}

// The sensor reports the push that holds the device up, along the device's own axes.
InputEvent TiltEvent(const SDL_SensorEvent& event, SDL_Window& window) {
  // In units of g: a device lying face up reports about +9.8 on z, which becomes a pull of -1.
  const Vec3 pull = -Vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY;
  switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(&window))) {
    case SDL_ORIENTATION_LANDSCAPE:
      // Turns the pull from the device's axes to the screen's: (-1, 0, 0) becomes (0, -1, 0),
      // straight down the screen.
      return input_event::Tilt{{-pull.y, pull.x, pull.z}};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return input_event::Tilt{{pull.y, -pull.x, pull.z}};
    default:
      return input_event::Tilt{pull};
  }
}

// Keeps the low 31 bits, so the id is never negative. Press, movement and release all go through
// here, so their ids match.
int FingerId(const SDL_TouchFingerEvent& event) { return event.fingerId & INT32_MAX; }

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window& window) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return KeyEvent(event.key);
    case SDL_TEXTINPUT:
      return input_event::Text{event.text.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ButtonEvent(event.button);
    case SDL_MOUSEMOTION:
      return MotionEvent(event.motion, window);
    case SDL_MOUSEWHEEL:
      return input_event::Scroll{event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
      // Touches already come as fractions of the window, so unlike the mouse they need no
      // division.
      return input_event::Finger{FingerId(event.tfinger),
                                 InPixels({event.tfinger.x, event.tfinger.y}, window)};
    case SDL_FINGERUP:
      return input_event::FingerUp{FingerId(event.tfinger)};
    case SDL_SENSORUPDATE:
      return TiltEvent(event.sensor, window);
    case SDL_WINDOWEVENT:
      // Of the window's own events only the loss of focus counts, and it reads the same as going
      // to the background.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
      [[fallthrough]];
    case SDL_APP_WILLENTERBACKGROUND:
      return input_event::FocusLost{};
    default:
      return std::nullopt;
  }
}

}  // namespace boleia
