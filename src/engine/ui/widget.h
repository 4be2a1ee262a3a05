// What answers fingers and the mouse. A pointer belongs to the object it pressed until it lifts.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/input/keys.h"
#include "engine/ui/rect.h"

namespace boleia {

struct PointerEvent {
  // Every Down gets its Up and every BeginDrag its EndDrag, even if the widget is hidden or
  // destroyed or the window loses focus meanwhile. Click follows an Up that was on the widget.
  enum class Type { Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit, Deselect };

  Type type = Type::Down;
  Vec2 position{0};  // pixels
  Vec2 delta{0};
  int pointerId = 0;  // the Touch's
};

// Touched anywhere in its object's rectangle. All the widgets of an object hear its events.
// A subclass that overrides OnDisable calls this one's.
class Widget : public Component {
 public:
  bool interactable = true;  // otherwise it is dimmed, and stops pointers without hearing them
  bool highlights = true;    // it lightens under the mouse and sinks while held

  bool Held() const { return holders_ > 0; }
  bool Hovered() const { return hoverers_ > 0; }

  virtual void OnPointer(const PointerEvent& event) = 0;
  // If not, a drag that starts here goes to the scroll list around it.
  virtual bool TakesDrags() const { return true; }
  // Brings its parts into line with its fields, before they are drawn or touched.
  virtual void Present() {}
  // What it reads as, where that is not its first text.
  virtual std::optional<std::string> Caption() const { return {}; }

  void OnDisable() override;

 private:
  friend class Pointers;
  int holders_ = 0;
  int hoverers_ = 0;
};

class EventTrigger : public Widget {
 public:
  Event<const PointerEvent&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onEnter, onExit,
      onDeselect;

  EventTrigger() { highlights = false; }
  void OnPointer(const PointerEvent& event) override;
};

class Button : public Widget {
 public:
  Event<> onClick;
  // Held down on `input.onScreen` for as long as the button is.
  std::optional<Key> key;

  void OnPointer(const PointerEvent& event) override;
  bool TakesDrags() const override { return false; }
};

}  // namespace boleia
