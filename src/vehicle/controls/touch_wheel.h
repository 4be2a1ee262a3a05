// The on-screen steering wheel: it turns with the finger that circles it, and springs back.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace boleia {

class Object;
class UiRect;
struct PointerEvent;

class TouchWheel {
 public:
  // Makes the picture of a wheel answer pointers. This must outlive it.
  void InitEventsSystem(Object& androidInputVolant);
  // Null if there is none.
  Object* Picture() const;
  void Update(float delta);

  // Degrees clockwise.
  float GetAngle() const { return wheelAngle; }
  // -1..1.
  float GetClampedValue() const { return wheelAngle / maxAngle; }

 private:
  static constexpr float maxAngle = 360;     // degrees each way
  static constexpr float rotateSpeed = 360;  // degrees a second, once let go

  void UpdateRect();
  float AngleOf(Vec2 pixel) const;
  void PressEvent(const PointerEvent& eventData);
  void DragEvent(const PointerEvent& eventData);
  void ReleaseEvent(const PointerEvent& eventData);

  Ref<UiRect> rectT;
  Vec2 centerPoint{0};  // pixels
  float wheelAngle = 0;
  float wheelPrevAngle = 0;  // of the pointer
  bool wheelBeingHeld = false;
  int holder_ = 0;  // the pointer that turns it
};

}  // namespace boleia
