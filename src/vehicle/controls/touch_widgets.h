// The two on-screen controls that give a steady value: a button to hold and a joystick.
#pragma once

#include "engine/ui/widget.h"

namespace boleia {

class ZorvButton : public Widget {
 public:
  float buttonInput = 0;  // 0..1: rises while held and falls when let go
  float sensibility = 3;  // per second

  void OnPointer(const PointerEvent& event) override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  int pressing = 0;  // pointers
};

class Joystick : public Widget {
 public:
  Ref<UiRect> _joystickGraphic;  // the knob; optional
  // Together never longer than 1.
  float joystickVertical = 0;
  float joystickHorizontal = 0;

  Joystick() { highlights = false; }
  Vec2 Axis() const { return {joystickHorizontal, joystickVertical}; }
  void SetAxis(Vec2 axis);

  void OnPointer(const PointerEvent& event) override;
  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  const UiRect& rectTransform() const;
  void UpdateJoystickGraphic();

  bool _isDragging = false;
};

}  // namespace boleia
