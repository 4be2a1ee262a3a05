/*
 * Turns queued events into the state of one frame. BeginFrame drops what lasted only for the last
 * frame, then applies events in order until one would hide an earlier change, such as a release
 * right after its press. The resulting keys and motion are then advanced twice: once for the real
 * devices, and once for the on-screen input, which adds its own keys and axes to them.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/scene/ref.h"

namespace boleia {
namespace {

// These values index both kAxisNames and the axis arrays, so their order must agree with the
// names.
enum AxisId { kHorizontal, kVertical, kMouseX, kMouseY, kScroll };
constexpr std::string_view kAxisNames[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y",
                                           "Mouse ScrollWheel"};
constexpr float kAxisRate = 3;     // full travel in a third of a second
constexpr float kAxisReturn = 20;  // and back at once: what it works decides how fast that is
constexpr float kMouseScale = 0.1f;

// Pressing the opposite key starts from the centre rather than easing back through it.
float EaseAxis(float value, float target, float delta) {
  if (value * target < 0) value = 0;
  // The fast rate serves only a target nearer the centre than the value: after a key is released,
  // 1 falls to 0 in 0.05 seconds.
  const float rate = std::abs(target) < std::abs(value) ? kAxisReturn : kAxisRate;
  return MoveTowards(value, target, rate * delta);
}

}  // namespace

size_t KeyState::AxisIndex(std::string_view name) {
  const auto* found = std::ranges::find(kAxisNames, name);
  if (found == std::end(kAxisNames)) throw SceneError("no input axis '" + std::string(name) + "'");
  return found - kAxisNames;
}

void KeyState::Advance(const Keys& held, const Axes& analogue, float delta) {
  // The old keys are kept for one call, which is why a press or a release shows for a single
  // frame.
  before_ = std::exchange(held_, held);
  const auto either = [this](Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.0f : 0.0f; };
  raw_ = analogue;
  raw_[kHorizontal] += either(Key::D, Key::RightArrow) - either(Key::A, Key::LeftArrow);
  raw_[kVertical] += either(Key::W, Key::UpArrow) - either(Key::S, Key::DownArrow);
  for (const AxisId axis : {kHorizontal, kVertical}) {
    // An on-screen axis at 1 together with the D key would add up to 2.
    raw_[axis] = Clamp(raw_[axis], -1, 1);
    smooth_[axis] = EaseAxis(smooth_[axis], raw_[axis], delta);
  }
  // These are amounts moved within the frame, not positions of a stick, so they are neither
  // clamped nor eased.
  for (const AxisId axis : {kMouseX, kMouseY, kScroll}) smooth_[axis] = raw_[axis];
}

void OnScreenInput::SetKey(Key key, bool down) {
  down_[Index(key)] = down;
  if (down) Tap(key);
}

void OnScreenInput::Tap(Key key) { tapped_[Index(key)] = true; }

void OnScreenInput::ReleaseAll() {
  down_.reset();
  axes_ = {};
}

void Input::Push(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::BeginFrame(float realDelta) {
  ForgetLastFrame();
  // The search itself applies the events. It stops at the first that has to wait, which stays at
  // the head of the queue and is tried again next frame.
  const auto waiting = std::ranges::find_if_not(queue_, [this](const InputEvent& event) {
    return std::visit([this](const auto& kind) { return Apply(kind); }, event);
  });
  queue_.erase(queue_.begin(), waiting);

  // down_ goes on following the keys while text is typed, so a key still held when typing ends is
  // seen again.
  const Keys keys = typing ? Keys() : down_;
  Advance(keys, motion_, realDelta);
  Axes axes = onScreen.axes_;
  for (size_t axis = 0; axis < axes.size(); ++axis) axes[axis] += motion_[axis];
  onScreen.Advance(keys | onScreen.down_ | std::exchange(onScreen.tapped_, {}), axes, realDelta);
}

void Input::ForgetLastFrame() {
  changed_.reset();
  motion_ = {};
  typed_.clear();
  typedKeys_.clear();
  std::erase_if(touches_, [](const Touch& touch) { return touch.Lifted(); });
  // Clearing Began here, before the queue is read, lets through a move or release that waited for
  // the press to be seen.
  for (Touch& touch : touches_) touch = {touch.id, Touch::Phase::Stationary, touch.position};
}

Touch* Input::FindTouch(int id) {
  const auto found = std::ranges::find(touches_, id, &Touch::id);
  return found == touches_.end() ? nullptr : &*found;
}

bool Input::Apply(const input_event::KeyChange& event) {
  const size_t index = Index(event.key);
  if (!event.repeat && down_[index] != event.down) {
    // One change for each key in a frame: down, up and down again, queued together, take three
    // frames.
    if (changed_[index]) return false;
    changed_[index] = true;
    down_[index] = event.down;
  }
  if (event.down) typedKeys_.push_back(event.key);
  if (event.key != Key::Mouse0) return true;
  // The left button doubles as a finger. If that part has to wait, the retry finds the key already
  // changed and goes on to the finger.
  return event.down ? Apply(input_event::Finger{Touch::kMouse, mouse_})
                    : Apply(input_event::FingerUp{Touch::kMouse});
}

bool Input::Apply(const input_event::Finger& event) {
  Touch* touch = FindTouch(event.id);
  if (!touch) {
    touches_.push_back({event.id, Touch::Phase::Began, event.position});
    return true;
  }
  if (event.position == touch->position && !touch->Lifted()) return true;
  // A press is always seen where it landed, however soon the finger moved on.
  if (touch->Lifted() || touch->phase == Touch::Phase::Began) return false;
  // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10.
  touch->delta += event.position - std::exchange(touch->position, event.position);
  touch->phase = Touch::Phase::Moved;
  return true;
}

bool Input::Apply(const input_event::FingerUp& event) {
  Touch* touch = FindTouch(event.id);
  // A release with no touch to end is used up, or it would block the queue for good.
  if (!touch || touch->Lifted()) return true;
  if (touch->phase == Touch::Phase::Began) return false;
  touch->phase = Touch::Phase::Ended;
  return true;
}

bool Input::Apply(const input_event::MouseMove& event) {
  // The finger goes first, so an event that has to wait has not yet added its motion and is not
  // counted twice.
  if (down_[Index(Key::Mouse0)] && !Apply(input_event::Finger{Touch::kMouse, event.position})) {
    return false;
  }
  mouse_ = event.position;
  // Only a drag looks round, since the same pointer has to travel to the buttons.
  if (!down_[Index(Key::Mouse0)]) return true;
  motion_[kMouseX] += event.delta.x * kMouseScale;
  motion_[kMouseY] += event.delta.y * kMouseScale;
  return true;
}

bool Input::Apply(const input_event::Scroll& event) {
  motion_[kScroll] += event.notches * kMouseScale;
  return true;
}

bool Input::Apply(const input_event::Text& event) {
  typed_ += event.utf8;
  return true;
}

bool Input::Apply(const input_event::Tilt& event) {
  acceleration_ = event.acceleration;
  return true;
}

bool Input::Apply(const input_event::FocusLost&) {
  // A finger that has just landed is shown as begun for a frame before it is cancelled.
  if (std::ranges::count(touches_, Touch::Phase::Began, &Touch::phase) > 0) return false;
  down_.reset();
  onScreen.ReleaseAll();
  for (Touch& touch : touches_) touch.phase = Touch::Phase::Cancelled;
  return true;
}

}  // namespace boleia
