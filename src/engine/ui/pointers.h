// Turns touches and the mouse into the events of widgets, and keeps the selection.
// Private to the interface.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace boleia {

struct Touch;

class Pointers {
 public:
  explicit Pointers(Engine& engine) : engine_(engine) {}

  void Deliver();
  // Ends whatever any pointer is doing to it.
  void Forget(Widget& widget);
  bool BeganOnInterface(int id) const;

  Object* Selected() const { return selected_.Get(); }
  void Select(Object* object);

 private:
  // A pointer that came down on the interface.
  struct Press {
    int id;
    Vec2 start;
    Ref<Object> target;
    bool lifted = false;
  };
  // A widget that a pointer holds, or is over.
  struct Contact {
    int id;
    Ref<Widget> widget;
    Vec2 position;
    bool dragging = false;
  };

  void Begin(const Touch& touch, Object& target);
  void Move(const Touch& touch, Press& press);
  void Lift(const Touch& touch, Press& press, const Object* under);
  void Hover(int id, Vec2 position, Object* under);
  void Hold(int id, Vec2 position, Object& target);
  // Listeners may hide any widget, so these look each contact up afresh.
  template <class Test>
  void Release(Test&& test);
  template <class Test>
  void Leave(Test&& test);

  Engine& engine_;
  std::vector<Press> presses_;
  std::vector<Contact> holds_, hovers_;
  Ref<Object> selected_;
};

}  // namespace boleia
