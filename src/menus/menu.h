// Lets a button lead to another scene.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace boleia {

class Menu : public Component {
 public:
  void ChangeScene(const std::string& value);
  // Always a scene error.
  void SetChecked(const std::string& name, bool checked);
};

}  // namespace boleia
