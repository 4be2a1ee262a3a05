/*
 * Scrolls content vertically by `scrolled` units, 0 being the top. OnPointer only gathers the
 * distance dragged; OnFrame uses it up once a frame, together with the coasting speed and the
 * wheel. Present then clamps the result and passes it to the content and the thumb, so a change to
 * `scrolled` has no effect until it runs.
 */
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"

namespace boleia {
namespace {

constexpr float kWheelStep = 700;  // units for 1 of the wheel's axis, which is ten notches
constexpr float kFriction = 4;     // of the speed, each second
constexpr float kSpeedRate = 25;   // how soon the speed follows the finger

}  // namespace

void ScrollList::Reveal(const UiRect& item) {
  // Brings the content to its clamped place first, as the item is measured on the screen.
  Present();
  const UiPose view = object().Require<UiRect>().Locate();
  const Box2 box = item.ScreenBox();
  // More scroll moves the content up. An item 30 units below the view adds 30, and one above it
  // subtracts.
  const float under = std::max((view.local.min - view.ToLocal(box.min)).y, 0.0f);
  const float over = std::max((view.ToLocal(box.max) - view.local.max).y, 0.0f);
  scrolled += under - over;
  speed_ = 0;
  Present();
}

void ScrollList::OnPointer(const PointerEvent& event) {
  if (event.type == PointerEvent::Type::Down) speed_ = 0;
  if (event.type != PointerEvent::Type::Drag) return;
  const float scale = object().Require<UiRect>().Locate().PixelsPerUnit();
  dragged_ += Ratio(event.delta.y, scale);
}

void ScrollList::Present() {
  const float view = object().Require<UiRect>().Extent().y;
  // Never shorter than the view, so the clamp's range cannot turn negative.
  const float length = std::max(content->WantedSize().y, view);
  scrolled = Clamp(scrolled, 0, length - view);
  content->anchoring.offset.y = scrolled;
  if (!thumb) return;
  const float share = Ratio(view, length), before = Ratio(scrolled, length);
  thumb->opacity = length > view + 1 ? 1 : 0;
  // With a view of 200, a length of 800 and 200 scrolled, the thumb spans 0.5 to 0.75 of its
  // track.
  thumb->anchoring.anchorMin.y = 1 - before - share;
  thumb->anchoring.anchorMax.y = thumb->anchoring.anchorMin.y + share;
}

void ScrollList::OnFrame() {
  const float delta = engine().time.realDelta;
  const float dragged = std::exchange(dragged_, 0);
  if (Held()) {
    // While held, the speed is just tracked; the drag itself moves the content below. On release
    // the list coasts on at that speed.
    speed_ = Lerp(speed_, Ratio(dragged, delta), kSpeedRate * delta);
  } else {
    speed_ = Lerp(speed_, 0, kFriction * delta);
    if (std::abs(speed_) < 1) speed_ = 0;
    scrolled += speed_ * delta;
  }
  scrolled += dragged;

  const float wheel = engine().input.RawAxis("Mouse ScrollWheel");
  const Object* under = wheel != 0 ? engine().ui.HitAt(engine().input.MousePosition()) : nullptr;
  // In nested lists the innermost one under the mouse takes the wheel.
  if (under && under->GetInParent<ScrollList>() == this) scrolled -= wheel * kWheelStep;
  if (dragged != 0 || speed_ != 0 || under) Present();
}

}  // namespace boleia
