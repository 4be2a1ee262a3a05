// Widgets that hold a value. Assigning the value's field is silent; `Set` raises `onValueChanged`
// if it differs, as the player's own changes do.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace boleia {

class Slider : public Widget {
 public:
  float value = 0;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;
  Ref<UiRect> track;   // what the value runs along, left to right
  Ref<UiRect> filled;  // children of the track
  Ref<UiRect> handle;

  void Set(float newValue);
  float Fraction() const { return InverseLerp(minValue, maxValue, value); }
  // The pixel to touch for that much of its travel.
  Vec2 PointAt(float fraction) const;

  void OnPointer(const PointerEvent& event) override;
  void Present() override;
  std::optional<std::string> Caption() const override;
};

class Toggle : public Button {
 public:
  bool isOn = false;
  Event<bool> onValueChanged;
  Ref<Object> whenOn, whenOff;  // shown accordingly; optional

  void Set(bool on);

  void OnPointer(const PointerEvent& event) override;
  void Present() override;
};

class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  int value = 0;
  Event<int> onValueChanged;
  Ref<Text> label;
  Ref<UiRect> popup;  // a child; hung below the dropdown, or above where there is no room
  Ref<Object> rows;   // in the pop-up; filled each time it opens
  std::function<Button&(Object& rows, const std::string& option, bool chosen)> addRow;

  void Set(int index);

  void OnPointer(const PointerEvent& event) override;
  void Present() override;
  void OnDisable() override;

 private:
  void Open();
  void Close();
};

// One line. It has the keyboard from a tap until Return, Escape or a tap elsewhere.
class TextField : public Widget {
 public:
  std::string text;
  int characterLimit = 0;  // 0 for none
  Event<const std::string&> onValueChanged, onEndEdit;
  Ref<Text> label;
  Ref<Object> placeholder;  // shown while it is empty
  Ref<UiRect> caret;        // a child of the label

  void Set(const std::string& newText);
  void Focus();

  void OnPointer(const PointerEvent& event) override;
  void Present() override;
  std::optional<std::string> Caption() const override { return text; }
  void OnFrame() override;
  void OnDisable() override;

 private:
  void EndEdit();
  void Edit(Key key, std::u32string& letters);

  bool focused_ = false;
  size_t caretIndex_ = 0;  // in letters
  double lastEdit_ = 0;
};

// Slides its content, which its rectangle should clip, by dragging and by the mouse wheel.
class ScrollList : public Widget {
 public:
  Ref<UiRect> content;  // a child, anchored to the top
  Ref<UiRect> thumb;    // optional; shows which part is in view
  float scrolled = 0;   // units from the start

  ScrollList() { highlights = false; }
  // Scrolls just far enough to show something in it.
  void Reveal(const UiRect& item);

  void OnPointer(const PointerEvent& event) override;
  void Present() override;
  std::optional<std::string> Caption() const override { return ""; }
  void OnFrame() override;

 private:
  float speed_ = 0;
  float dragged_ = 0;  // in this frame
};

// A message that shows for a while, paused or not, and fades. Its object is inactive in between.
class Toast : public Component {
 public:
  Ref<Text> label;

  void Show(std::string message, float seconds = 3);
  void OnFrame() override;

 private:
  float left_ = 0;
};

}  // namespace boleia
