// On a camera's object: hides something for as long as that camera is in use, such as the head
// that it looks out of.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class HiddenFromView : public Component {
 public:
  Ref<Object> hidden;

  void OnEnable() override { hidden->SetActive(false); }
  void OnDisable() override {
    if (hidden) hidden->SetActive(true);
  }
};

}  // namespace boleia
