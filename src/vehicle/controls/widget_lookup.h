// For on-screen controls that a scene is free to leave out.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

// Null if the object or its component is missing.
template <class T>
T* FindWidget(const Object& root, std::string_view path) {
  const Object* found = root.Find(path);
  return found ? found->Get<T>() : nullptr;
}

template <class T>
void ShowWidget(const Ref<T>& widget, bool shown) {
  if (widget) widget->object().SetActive(shown);
}

}  // namespace boleia
