// The parts that controls.cpp puts together. `screen` is the rectangle that they are laid out in.
#pragma once

#include "scenes/ui/kit.h"

namespace boleia {

class ControlsDisplay;

// touch_layout.cpp: wheel, pedals, arrows, joysticks and zoom.
void AddSteeringAndPedals(Object& screen);
void AddJoystick(Object& screen, std::string name, std::string icon, const Anchoring& at);
// The two large joysticks lie under the thumbs, driving or walking.
Anchoring UnderThumb(Corner corner);

// command_buttons.cpp
void AddCommandButtons(Object& screen, ControlsDisplay& display);

// key_help.cpp
void AddKeyHelp(Object& screen, ControlsDisplay& display);

// A round button's place in the block below the minimap, counted from the top right.
inline Anchoring BelowMinimap(int column, int row) {
  constexpr float kPitch = Theme::kTouch + Theme::kGap, kTop = 232;
  return At(Corner::TopRight, {Theme::kMargin + column * kPitch, kTop + row * kPitch},
            Vec2(Theme::kTouch));
}

// For a panel that is as tall as its content, and grows away from its corner.
inline Anchoring Pinned(Corner corner, Vec2 inset, float width) {
  const Vec2 fraction = FractionOf(corner);
  return {fraction, fraction, fraction, inset * (1.0f - 2.0f * fraction), {width, 0}};
}

// A listener that folds a panel out, or away again.
inline auto Folds(Object& panel) {
  return [ref = Ref(panel)] { ref->SetActive(!ref->ActiveSelf()); };
}

}  // namespace boleia
