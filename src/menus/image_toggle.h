// A button that swaps two images at each press.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class Button;

// Each press of the button swaps two images, showing `On` first.
class TrocaImageButton : public Component {
 public:
  Ref<Button> StartVeh;
  Ref<Object> On, Off;
  bool EstadoImagem = true;  // the next press shows `On`

  void TrocaImagem();
  void OnFirstFrame() override;
};

}  // namespace boleia
