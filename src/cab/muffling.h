// The cab drawer's muffling switch.
#pragma once

#include "engine/scene/object.h"

namespace boleia {

class Camera;

// Switches the filters that muffle what is heard in the cab.
class Ativa_Abafamento : public Component {
 public:
  Ref<Camera> CameraInterior;

  void AtivaAbafo() { Muffle(true); }
  void DesativaAbafo() { Muffle(false); }

 private:
  void Muffle(bool on);
};

}  // namespace boleia
