// Taking one of the yard's three trailers for a drive, and handing it back.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class Button;
class ConfigurableJoint;
class OffCanvas;
class RigidBody;

// Each button hitches its trailer and closes the way into a workshop.
class EscolhaCarreta : public Component {
 public:
  enum Kind { Tora, Bau, BiTrem, kKinds };
  struct Legs {
    Ref<Object> PéBaixo, PéAlto;  // hitching shows the first and hides the second
  };
  struct Choice {
    Ref<Button> button;
    Ref<ConfigurableJoint> Carreta;
    std::vector<Legs> legs;  // a B-train has two sets
    Ref<OffCanvas> zone;
  };

  std::array<Choice, kKinds> choices;
  Ref<RigidBody> Caminhao;
  Ref<Object> Icone3D;
  Ref<OffCanvas> Oficina;

  void Ativa(Kind kind);
  void OnFirstFrame() override;
};

// A fifth wheel takes one trailer, so while the yard's is out no other is on offer.
class TrailerLoan : public Component {
 public:
  Ref<EscolhaCarreta> chooser;
  Ref<Object> giveBack;               // its button, shown meanwhile
  std::vector<Ref<OffCanvas>> zones;  // closed meanwhile
  std::vector<Ref<Object>> markers;   // hidden meanwhile

  void Begin();
  // Unhitches the trailer and stands it in its bay again.
  void End();
  void OnCreate() override;

 private:
  void OpenZones(bool open);

  std::vector<std::pair<Ref<Object>, Pose>> bays_;
};

}  // namespace boleia
