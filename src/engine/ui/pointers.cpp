/*
 * Turns each frame's touches and mouse position into events for the widgets on the object that is
 * hit. A press remembers where a pointer came down and on what, a hold ties the pointer to a
 * widget until it is released, and a hover does so while it is over one. The widgets' holders_ and
 * hoverers_ counts move in step with those lists. Handlers may change widgets and lists in the
 * middle of an event, so contacts are taken out before events go out and are looked up again
 * afterwards.
 */
#include "engine/ui/pointers.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"

namespace boleia {
namespace {

using Type = PointerEvent::Type;

// In units. A finger never stays quite still, and a tap must not turn into a scroll.
constexpr float kDragThreshold = 2, kScrollThreshold = 12;

void Send(Widget& widget, const PointerEvent& event) {
  widget.Guarded([&] { widget.OnPointer(event); });
}

template <class Visitor>
void ForEachListener(const Object& object, Visitor&& visitor) {
  // Goes by index and rereads the size, as a visitor's event may change the components. Each
  // widget is tested at its turn, so an earlier one can switch off a later one.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    auto* widget = dynamic_cast<Widget*>(object.Components()[i].get());
    if (widget && widget->Running() && widget->interactable) visitor(*widget);
  }
}

// The list that takes over a drag which the target has no use for.
ScrollList* ScrollerAround(const Object& target) {
  bool takesDrags = false;
  ForEachListener(target, [&](const Widget& widget) { takesDrags |= widget.TakesDrags(); });
  return takesDrags ? nullptr : target.GetInParent<ScrollList>();
}

// Removes and returns the first item that passes the test.
template <class Item, class Test>
std::optional<Item> Take(std::vector<Item>& items, Test&& test) {
  const auto found = std::ranges::find_if(items, test);
  if (found == items.end()) return std::nullopt;
  // Copied first, since erasing destroys the item in the list.
  const Item item = *found;
  items.erase(found);
  return item;
}

}  // namespace

template <class Test>
void Pointers::Release(Test&& test) {
  // The hold has left the list and the count before any event goes out, so a handler that calls
  // Forget cannot end it twice. A drag ends before the pointer goes up.
  while (const auto hold = Take(holds_, test)) {
    if (!hold->widget) continue;
    --hold->widget->holders_;
    if (hold->dragging) Send(*hold->widget, {Type::EndDrag, hold->position, {}, hold->id});
    Send(*hold->widget, {Type::Up, hold->position, {}, hold->id});
  }
}

template <class Test>
void Pointers::Leave(Test&& test) {
  while (const auto hover = Take(hovers_, test)) {
    if (!hover->widget) continue;
    --hover->widget->hoverers_;
    Send(*hover->widget, {Type::Exit, hover->position, {}, hover->id});
  }
}

void Pointers::Deliver() {
  // Lifted presses stay until the next call, so BeganOnInterface still holds for the rest of the
  // frame in which a finger lifts.
  std::erase_if(presses_, [](const Press& press) { return press.lifted; });
  Release([](const Contact& hold) { return !hold.widget || !hold.widget->interactable; });

  for (const Touch& touch : engine_.input.Touches()) {
    auto press = std::ranges::find(presses_, touch.id, &Press::id);
    if (touch.phase == Touch::Phase::Stationary) continue;
    Object* under = engine_.ui.HitAt(touch.position);
    // A finger hovers just while it is down: lifting passes null, which sends Exit. The mouse is
    // dealt with after the loop, pressed or not.
    if (touch.id != Touch::kMouse)
      Hover(touch.id, touch.position, touch.Lifted() ? nullptr : under);
    if (touch.phase == Touch::Phase::Began) {
      Select(under);
      if (under) Begin(touch, *under);
    } else if (press != presses_.end()) {
      // A touch may move and lift in the same frame; the move goes first so that the drag reaches
      // its last position.
      if (touch.delta != Vec2(0)) Move(touch, *press);
      if (touch.Lifted()) Lift(touch, *press, under);
    }
  }
  const Vec2 mouse = engine_.input.MousePosition();
  Hover(Touch::kMouse, mouse, mouse.x >= 0 ? engine_.ui.HitAt(mouse) : nullptr);
}

void Pointers::Begin(const Touch& touch, Object& target) {
  presses_.push_back({touch.id, touch.position, target});
  Hold(touch.id, touch.position, target);
}

void Pointers::Hold(int id, Vec2 position, Object& target) {
  ForEachListener(target, [&](Widget& widget) {
    holds_.push_back({id, widget, position});
    ++widget.holders_;
    Send(widget, {Type::Down, position, {}, id});
  });
}

void Pointers::Move(const Touch& touch, Press& press) {
  if (!press.target) return;
  // Straight distance from the start, not the length of the path, in units. On a 2560 by 1440
  // screen a unit is 2 pixels, so a scroll takes over beyond 24 pixels.
  const float travel =
      Distance(press.start, touch.position) / UiPose::OfScreen(engine_.screen).PixelsPerUnit();
  ScrollList* list = travel > kScrollThreshold ? ScrollerAround(*press.target) : nullptr;
  // Hands the touch to the list: the old widgets get Up without Click, and the list's get Down. As
  // the press now targets the list, this happens once, and lifting over the old target is no tap.
  if (list && press.target != &list->object()) {
    Release([&](const Contact& hold) { return hold.id == touch.id; });
    press.target = list->object();
    Hold(touch.id, touch.position, list->object());
  }

  ForEachListener(*press.target, [&](Widget& widget) {
    const auto hold = std::ranges::find_if(
        holds_, [&](const Contact& held) { return held.id == touch.id && held.widget == &widget; });
    // A widget whose hold has ended, say through Forget, hears no more of this touch.
    if (hold == holds_.end()) return;
    hold->position = touch.position;
    // Once begun, a drag goes on even if the finger returns to within the threshold.
    if (!hold->dragging && travel < kDragThreshold) return;
    if (!std::exchange(hold->dragging, true)) {
      Send(widget, {Type::BeginDrag, touch.position, touch.delta, touch.id});
    }
    // BeginDrag's handler may have changed holds_ and left `hold` dangling, so the widget itself
    // is asked.
    if (widget.Held()) Send(widget, {Type::Drag, touch.position, touch.delta, touch.id});
  });
}

void Pointers::Lift(const Touch& touch, Press& press, const Object* under) {
  press.lifted = true;
  const auto isThis = [&](const Contact& hold) { return hold.id == touch.id; };
  // Must be worked out before Release empties the holds. A cancelled touch, one that ends over
  // another object, or one whose holds were all ended earlier does not click.
  const bool tapped = touch.phase == Touch::Phase::Ended && under && press.target == under &&
                      std::ranges::any_of(holds_, isThis);
  Release(isThis);
  if (!tapped) return;
  ForEachListener(*under, [&](Widget& widget) {
    Send(widget, {Type::Click, touch.position, {}, touch.id});
  });
}

void Pointers::Hover(int id, Vec2 position, Object* under) {
  // Exits go out before enters. If the same object is still under the pointer its contacts stay,
  // and the count below prevents a second Enter.
  Leave([=](const Contact& hover) {
    return hover.id == id && (!hover.widget || &hover.widget->object() != under);
  });
  if (!under || std::ranges::count(hovers_, id, &Contact::id) > 0) return;
  ForEachListener(*under, [&](Widget& widget) {
    hovers_.push_back({id, widget, position});
    ++widget.hoverers_;
    Send(widget, {Type::Enter, position, {}, id});
  });
}

void Pointers::Forget(Widget& widget) {
  const auto isThis = [&](const Contact& contact) { return contact.widget == &widget; };
  Release(isThis);
  Leave(isThis);
}

bool Pointers::BeganOnInterface(int id) const {
  return std::ranges::count(presses_, id, &Press::id) > 0;
}

void Pointers::Select(Object* object) {
  // The new selection is in place before any Deselect goes out. The walk climbs from the old
  // object and stops at the first ancestor that also contains the new one: moving between two
  // fields of a panel leaves the panel selected. With null it climbs to the root.
  const Object* left = std::exchange(selected_, object).Get();
  for (; left && !(object && object->IsWithin(*left)); left = left->Parent()) {
    ForEachListener(*left, [](Widget& widget) { Send(widget, {Type::Deselect}); });
  }
}

}  // namespace boleia
