// Pairs of things of which one shows at a time.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class Image;

// The second shows while the first does not.
class DesativarObject : public Component {
 public:
  Ref<Object> Objeto1, Objeto2;

  void OnFrame() override;
};

// Swaps the pictures of the door when its key is let go.
class DesativarPorta : public Component {
 public:
  Ref<Image> PortaAberta, PortaFechada;

  void OnFrame() override;
};

}  // namespace boleia
