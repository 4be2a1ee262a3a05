// Lets Escape, or a phone's back key, click the button on its object, unless something covers it.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class ClickedByEscape : public Component {
 public:
  // Decided first and done afterwards, so that one press closes one dialog of a stack.
  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  bool due_ = false;
};

}  // namespace boleia
