/*
 * Turns pointer events into changes of a held value and copies that value into the rectangles and
 * labels that show it. Each `Set` corrects its input where needed, stores it and raises the event
 * only on a difference. `Present` reads the fields afresh, so a value assigned silently is shown
 * as well. The dropdown rebuilds its rows at each opening, and the toast counts itself down frame
 * by frame.
 */
#include "engine/ui/controls.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace boleia {

using enum PointerEvent::Type;

void Slider::Set(float newValue) {
  // Rounding comes before clamping: with whole numbers from 0 to 10, 10.7 becomes 11 and then 10.
  newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  if (std::exchange(value, newValue) != newValue) onValueChanged(value);
}

Vec2 Slider::PointAt(float fraction) const {
  const UiPose pose = track->Locate();
  return pose.ToScreen(pose.local.At({fraction, 0.5f}));
}

void Slider::OnPointer(const PointerEvent& event) {
  if (event.type != Down && event.type != Drag) return;
  const UiPose pose = track->Locate();
  const float x = pose.ToLocal(event.position).x;
  Set(Lerp(minValue, maxValue, InverseLerp(pose.local.min.x, pose.local.max.x, x)));
}

void Slider::Present() {
  if (filled) filled->anchoring.anchorMax.x = Fraction();
  if (handle) handle->anchoring.anchorMin.x = handle->anchoring.anchorMax.x = Fraction();
}

std::optional<std::string> Slider::Caption() const { return fmt::format("{:.3g}", value); }

void Toggle::Set(bool on) {
  if (std::exchange(isOn, on) != on) onValueChanged(on);
}

void Toggle::OnPointer(const PointerEvent& event) {
  if (event.type == Click) Set(!isOn);
  Button::OnPointer(event);
}

void Toggle::Present() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void Dropdown::Set(int index) {
  // An empty list gives -1 and then 0, an index that `Present` guards against.
  index = std::max(std::min<int>(index, std::ssize(options) - 1), 0);
  if (std::exchange(value, index) != index) onValueChanged(index);
}

void Dropdown::OnPointer(const PointerEvent& event) {
  if (event.type == Click) popup->object().ActiveSelf() ? Close() : Open();
  if (event.type == Deselect) Close();
  Button::OnPointer(event);
}

void Dropdown::Present() {
  label->text = value >= 0 && value < std::ssize(options) ? std::string_view(options[value]) : "";
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  Close();
}

void Dropdown::Open() {
  constexpr float kGap = 6;
  for (Object* row : rows->Children()) {
    row->SetActive(false);
    row->Destroy();
  }
  const UiRect* chosen = nullptr;
  for (int i = 0; i < std::ssize(options); ++i) {
    Button& row = addRow(*rows, options[i], i == value);
    if (i == value) chosen = row.object().Get<UiRect>();
    // The pop-up closes before `Set`, so listeners run with it already hidden.
    row.onClick.Add([self = Ref(*this), i] {
      self->Close();
      self->Set(i);
    });
  }

  const UiPose pose = object().Require<UiRect>().Locate();
  const Box2 box = pose.ScreenBox();
  // Screen y grows upwards, so `box.min.y` is the room beneath. At 2 pixels per unit, 300 pixels
  // leave 150 - 12 = 138 units, with one gap at the dropdown and one at the screen's edge.
  const float below = box.min.y / pose.PixelsPerUnit() - 2 * kGap;
  const float above = (engine().screen.y - box.max.y) / pose.PixelsPerUnit() - 2 * kGap;
  const float wanted = rows->Require<UiLayout>().ContentLength();
  // Wanting 200 with 138 below and 180 above, it opens upwards and is cut to 180.
  const bool up = wanted > below && above > below;
  popup->anchoring = {.anchorMin = Vec2(0, up),
                      .anchorMax = Vec2(1, up),
                      .pivot = Vec2(0.5f, !up),
                      .offset = {0, up ? kGap : -kGap},
                      .size = {0, std::min(wanted, up ? above : below)}};
  popup->object().SetActive(true);
  if (auto* list = rows->GetInParent<ScrollList>(); list && chosen) list->Reveal(*chosen);
}

void Dropdown::Close() {
  if (popup) popup->object().SetActive(false);
}

void Toast::Show(std::string message, float seconds) {
  label->text = std::move(message);
  left_ = seconds;
  // An earlier fade may have left this near 0.
  object().Require<UiRect>().opacity = 1;
  object().SetActive(true);
}

void Toast::OnFrame() {
  constexpr float kFadeSeconds = 0.3f;
  left_ -= engine().time.realDelta;
  object().Require<UiRect>().opacity = Clamp01(left_ / kFadeSeconds);
  if (left_ <= 0) object().SetActive(false);
}

}  // namespace boleia
