// The cab drawer's buttons that lengthen and shorten the mud flaps.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class AumentaLameiro : public Component {
 public:
  Ref<Object> Lameiro;
  float QuantiaAumentar = 0, QuantiaDiminuir = 0;  // of its scale in y

  void AumentaScale() { Lameiro->SetLocalScale(Lameiro->LocalScale() + kUp * QuantiaAumentar); }
  void DiminuiaScale() { Lameiro->SetLocalScale(Lameiro->LocalScale() - kUp * QuantiaDiminuir); }
};

}  // namespace boleia
