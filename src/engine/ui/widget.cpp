/*
 * Turns pointer events into the callbacks of triggers and buttons, and a button's hold into an
 * on-screen key.
 */
#include "engine/ui/widget.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace boleia {

void EventTrigger::OnPointer(const PointerEvent& event) {
  // In the order of PointerEvent::Type.
  const Event<const PointerEvent&>* events[] = {
      &onDown, &onUp, &onClick, &onBeginDrag, &onDrag, &onEndDrag, &onEnter, &onExit, &onDeselect};
  (*events[static_cast<size_t>(event.type)])(event);
}

void Button::OnPointer(const PointerEvent& event) {
  using enum PointerEvent::Type;
  // Held() and not the event decides, so the key stays down while another pointer still holds the
  // button.
  if (key && (event.type == Down || event.type == Up)) engine().input.onScreen.SetKey(*key, Held());
  if (event.type == Click) onClick();
}

}  // namespace boleia
