// The ferry. It is always waiting at the dock that the player comes to.
#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "road/prompt_zone.h"

namespace boleia {

class AudioSource;

// One dock. Keep its trigger well on land: entering it takes the travelling ferry away.
class Balsa : public FlagZone {
 public:
  Vec3 PosicaoRespawnBalsa{0};
  float PosicaoRespawnRotacao = 0;  // heading
  Ref<Object> BalsaRespawn;         // the travelling ferry
  Ref<Object> BalsaAtiva;           // its twin that lies at this dock
  Ref<Object> ColisorBloqueio;      // closes the ramp
  Ref<Object> ColisorAntiQueda;     // closes the docked ferry's far end
  Ref<OffCanvas> BalsaC, TriggerCidade;
  Event<> docked;

  void RespawnBalsa();
  // The ferry has left this dock.
  void Vacate();

 private:
  void Entered() override { RespawnBalsa(); }
};

// On the travelling ferry, a kinematic body.
class FerryCrossing : public Component {
 public:
  std::array<Ref<Balsa>, 2> docks;
  Vec2 deck{0};
  float seconds = 0;
  Ref<Object> notAboard;  // a notice
  Ref<AudioSource> horn;

  // Refuses while something is still across the ramp.
  void SailFrom(int dock);

  void OnPhysicsStep() override;

 private:
  int from_ = 0;
  float sailed_ = 0;  // s
};

}  // namespace boleia
