// What the player is doing this frame: keys, named axes, mouse, fingers and tilt.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/keys.h"

namespace boleia {

// Positions are pixels from the bottom left of the window.
struct Touch {
  // Cancelled: the window lost the finger, so it must not count as a tap.
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };
  static constexpr int kMouse = -1;  // the id of the mouse while its left button is down

  int id = 0;
  Phase phase = Phase::Began;
  Vec2 position;
  Vec2 delta;  // since the last frame

  bool Lifted() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

// What a window, or the scripted player, tells the input.
namespace input_event {
struct KeyChange {
  Key key;
  bool down;
  bool repeat = false;
};
struct Finger {  // put down or moved
  int id;
  Vec2 position;
};
struct FingerUp {
  int id;
};
struct MouseMove {
  Vec2 position;
  Vec2 delta;
};
struct Scroll {
  float notches;
};
struct Text {
  std::string utf8;
};
struct Tilt {
  Vec3 acceleration;
};
struct FocusLost {};
}  // namespace input_event

using InputEvent = std::variant<input_event::KeyChange, input_event::Finger, input_event::FingerUp,
                                input_event::MouseMove, input_event::Scroll, input_event::Text,
                                input_event::Tilt, input_event::FocusLost>;

// Keys and the axes that follow them. The axes are "Horizontal" and "Vertical" (WASD and arrows,
// -1..1), "Mouse X" and "Mouse Y" (a tenth of the pixels dragged with the left button) and
// "Mouse ScrollWheel" (a tenth of the notches); any other name is a scene error.
class KeyState {
 public:
  bool KeyHeld(Key key) const { return held_[Index(key)]; }
  // In the one frame in which it happened.
  bool KeyPressed(Key key) const { return KeyHeld(key) && !before_[Index(key)]; }
  bool KeyReleased(Key key) const { return !KeyHeld(key) && before_[Index(key)]; }
  // Eased towards the raw value, in real time.
  float Axis(std::string_view name) const { return smooth_[AxisIndex(name)]; }
  float RawAxis(std::string_view name) const { return raw_[AxisIndex(name)]; }

 protected:
  friend class Input;
  using Keys = std::bitset<kKeyCount>;
  using Axes = std::array<float, 5>;

  static size_t Index(Key key) { return static_cast<size_t>(key); }
  static size_t AxisIndex(std::string_view name);
  void Advance(const Keys& held, const Axes& analogue, float delta);

 private:
  Keys held_, before_;
  Axes raw_{}, smooth_{};
};

// Answers from on-screen controls and from the real keys alike.
class OnScreenInput : public KeyState {
 public:
  // From the next frame on. A press shorter than a frame still lasts one.
  void SetKey(Key key, bool down);
  void Tap(Key key);
  void SetAxis(std::string_view name, float value) { axes_[AxisIndex(name)] = value; }
  void ReleaseAll();

 private:
  friend class Input;
  Keys down_, tapped_;
  Axes axes_{};
};

// The real keyboard, mouse and touch screen.
class Input : public KeyState {
 public:
  OnScreenInput onScreen;
  // While set, keys edit text and the game sees none of them.
  bool typing = false;

  // A finger stays in the list for the frame in which it is lifted.
  std::span<const Touch> Touches() const { return touches_; }
  Vec2 MousePosition() const { return mouse_; }
  // In units of gravity; x is positive when the right side of the screen is lower.
  Vec3 Acceleration() const { return acceleration_; }
  // For text fields: this frame's text, and its key presses with auto-repeat.
  const std::string& TypedText() const { return typed_; }
  std::span<const Key> TypedKeys() const { return typedKeys_; }

  // Takes effect in the next frame. A press and its release never share a frame.
  void Push(InputEvent event);
  void BeginFrame(float realDelta);

 private:
  // Each returns false if the event has to wait for the next frame.
  bool Apply(const input_event::KeyChange& event);
  bool Apply(const input_event::Finger& event);
  bool Apply(const input_event::FingerUp& event);
  bool Apply(const input_event::MouseMove& event);
  bool Apply(const input_event::Scroll& event);
  bool Apply(const input_event::Text& event);
  bool Apply(const input_event::Tilt& event);
  bool Apply(const input_event::FocusLost& event);
  void ForgetLastFrame();
  Touch* FindTouch(int id);

  std::vector<InputEvent> queue_;
  Keys down_, changed_;
  Axes motion_{};
  std::vector<Touch> touches_;
  Vec2 mouse_{-1};
  Vec3 acceleration_{0, -1, 0};
  std::string typed_;
  std::vector<Key> typedKeys_;
};

}  // namespace boleia
