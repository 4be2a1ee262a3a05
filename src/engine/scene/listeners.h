// Ready-made listeners for events.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

// A listener that calls an operation through a checked reference:
// `button.onClick.Add(Calls(shop, &Shop::Buy, 3))`. The event's own arguments are dropped.
template <class T, class Operation, class... Args>
auto Calls(T& target, Operation operation, Args... args) {
  return [ref = Ref<T>(target), operation, args...](auto&&...) { ((*ref).*operation)(args...); };
}
// A listener that shows or hides an object.
inline auto Shows(Object& object) { return Calls(object, &Object::SetActive, true); }
inline auto Hides(Object& object) { return Calls(object, &Object::SetActive, false); }

}  // namespace boleia
