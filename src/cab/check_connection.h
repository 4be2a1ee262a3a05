// Shows the buttons that need a network only while there is one.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class CheckConnection : public Component {
 public:
  Ref<Object> Botoes;
  bool Conected = false;
  bool NotConected = false;

  void OnFrame() override;
};

}  // namespace boleia
