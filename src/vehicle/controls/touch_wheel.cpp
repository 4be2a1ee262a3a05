/*
 * Adds up the small turns of one finger around the centre of a picture to get a steering angle,
 * which may pass half a turn in either direction. Pointer events change the angle while the wheel
 * is held, and Update brings it back to zero afterwards and rotates the picture.
 */
#include "vehicle/controls/touch_wheel.h"

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace boleia {
namespace {

constexpr float kDeadHub = 20;  // pixels; a finger crossing the centre must not spin the wheel

}  // namespace

void TouchWheel::InitEventsSystem(Object& androidInputVolant) {
  rectT = androidInputVolant.Require<UiRect>();
  EventTrigger* events = androidInputVolant.Get<EventTrigger>();
  if (!events) events = &androidInputVolant.Add<EventTrigger>();
  events->onDown.Add([this](const PointerEvent& event) { PressEvent(event); });
  events->onDrag.Add([this](const PointerEvent& event) { DragEvent(event); });
  events->onUp.Add([this](const PointerEvent& event) { ReleaseEvent(event); });
}

Object* TouchWheel::Picture() const { return rectT ? &rectT->object() : nullptr; }

// Needs a picture, so callers check Picture() first. Let go at 180 degrees, the wheel is straight
// again in half a second.
void TouchWheel::Update(float delta) {
  if (!wheelBeingHeld) wheelAngle = MoveTowards(wheelAngle, 0, rotateSpeed * delta);
  rectT->object().SetLocalEuler({0, 0, -wheelAngle});
}

void TouchWheel::UpdateRect() { centerPoint = rectT->ScreenBox().Centre(); }

float TouchWheel::AngleOf(Vec2 pixel) const { return YawOf(Raised(pixel - centerPoint, 0)); }

// The newest finger takes over, as a hand does on a real wheel.
void TouchWheel::PressEvent(const PointerEvent& eventData) {
  UpdateRect();  // the window may have changed size
  wheelBeingHeld = true;
  holder_ = eventData.pointerId;
  // Starting from where the finger lands keeps the wheel from jumping on a press.
  wheelPrevAngle = AngleOf(eventData.position);
}

void TouchWheel::DragEvent(const PointerEvent& eventData) {
  if (!wheelBeingHeld || eventData.pointerId != holder_) return;
  const float angle = AngleOf(eventData.position);
  if (Distance(eventData.position, centerPoint) > kDeadHub) {
    wheelAngle = Clamp(wheelAngle + DeltaAngle(wheelPrevAngle, angle), -maxAngle, maxAngle);
  }
  // Updated inside the hub as well, so that leaving it adds just the latest step and not the whole
  // sweep across the centre.
  wheelPrevAngle = angle;
}

void TouchWheel::ReleaseEvent(const PointerEvent& eventData) {
  // The last movement has to be counted while the wheel still counts as held.
  DragEvent(eventData);
  if (eventData.pointerId == holder_) wheelBeingHeld = false;
}

}  // namespace boleia
