#include "vehicle/controls/touch_widgets.h"

#include "engine/engine.h"

namespace boleia {
namespace {

using Type = PointerEvent::Type;

constexpr float kReturnRate = 25;  // of a released knob, per second
constexpr float kSnapSquared = 0.1f;

}  // namespace

void ZorvButton::OnPointer(const PointerEvent& event) {
  if (event.type == Type::Down) ++pressing;
  if (event.type == Type::Up) --pressing;
}

void ZorvButton::OnFrame() {
  buttonInput = MoveTowards(buttonInput, pressing > 0 ? 1 : 0, sensibility * engine().time.delta);
}

// A hidden control gets no frames in which to fall back, so both let go at once.
void ZorvButton::OnDisable() {
  Widget::OnDisable();
  buttonInput = 0;
}

void Joystick::OnDisable() {
  Widget::OnDisable();
  SetAxis(Vec2(0));
}

const UiRect& Joystick::rectTransform() const { return object().Require<UiRect>(); }

void Joystick::SetAxis(Vec2 axis) {
  if (LengthSquared(axis) > 1) axis = Normalized(axis);
  joystickHorizontal = axis.x;
  joystickVertical = axis.y;
  UpdateJoystickGraphic();
}

void Joystick::UpdateJoystickGraphic() {
  if (!_joystickGraphic) return;
  const Vec2 extent = rectTransform().Extent();
  _joystickGraphic->object().SetLocalPosition({Axis() * std::max(extent.x, extent.y) / 2.0f, 0});
}

// Losing the selection does not end a drag: another finger on a pedal would take it away.
void Joystick::OnPointer(const PointerEvent& event) {
  if (event.type == Type::EndDrag) _isDragging = false;
  if (event.type != Type::BeginDrag && event.type != Type::Drag) return;
  _isDragging = true;
  const Vec2 point = rectTransform().ScreenToLocal(event.position);
  const Vec2 half = rectTransform().Extent() / 2.0f;
  SetAxis({Ratio(point.x, half.x), Ratio(point.y, half.y)});
}

void Joystick::OnAfterFrame() {
  if (_isDragging || Axis() == Vec2(0)) return;
  const Vec2 eased = Lerp(Axis(), Vec2(0), kReturnRate * engine().time.delta);
  SetAxis(LengthSquared(eased) > kSnapSquared ? eased : Vec2(0));
}

}  // namespace boleia
