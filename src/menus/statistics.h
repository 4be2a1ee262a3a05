// The counts of collisions, fines and deliveries.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class Text;

// Reads the stored counts once.
class ExibirDados : public Component {
 public:
  Ref<Text> Colisoes, Multas, Entregas;

  void OnFirstFrame() override;
};

}  // namespace boleia
