/*
 * Hitches a chosen trailer to the truck and later puts the yard back as it was laid out.
 * TrailerLoan records the bays at creation, before any drive, and End relies on them.
 */
#include "workshop/trailer_chooser.h"

#include "cab/semi_trailer.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/listeners.h"
#include "engine/ui/widget.h"
#include "road/prompt_zone.h"

namespace boleia {

void EscolhaCarreta::OnFirstFrame() {
  for (const Kind kind : {Tora, Bau, BiTrem}) {
    choices[kind].button->onClick.Add(Calls(*this, &EscolhaCarreta::Ativa, kind));
  }
}

void EscolhaCarreta::Ativa(Kind kind) {
  const Choice& choice = choices[kind];
  choice.Carreta->connectedBody = Caminhao;
  for (const Legs& legs : choice.legs) {
    legs.PéAlto->SetActive(false);
    legs.PéBaixo->SetActive(true);
  }
  choice.zone->SetEnabled(false);
  choice.button->object().SetActive(false);
  Icone3D->SetActive(false);
  Oficina->SetEnabled(false);
}

void TrailerLoan::OnCreate() {
  for (const EscolhaCarreta::Choice& choice : chooser->choices) {
    Ref<SemiTrailer> half = choice.Carreta->object().Require<SemiTrailer>();
    // Follows the chain of followers, so a trailer of two halves gets two bays.
    for (; half; half = half->follower) {
      bays_.emplace_back(half->object(), half->object().WorldPose());
    }
  }
}

void TrailerLoan::Begin() { OpenZones(false); }

void TrailerLoan::End() {
  // Frees every joint before any trailer moves, or the hitched one would still be tied to the
  // truck as it jumps to its bay.
  for (const EscolhaCarreta::Choice& choice : chooser->choices) {
    choice.Carreta->connectedBody = nullptr;
    choice.button->object().SetActive(true);
  }
  for (const auto& [trailer, bay] : bays_) {
    trailer->SetPose(bay);
    RigidBody& body = trailer->Require<RigidBody>();
    // Without this the trailer would keep the speed of the drive and roll out of its bay.
    body.SetVelocity({});
    body.SetAngularVelocity({});
  }
  OpenZones(true);
}

void TrailerLoan::OpenZones(bool open) {
  giveBack->SetActive(!open);
  for (const Ref<Object>& marker : markers) marker->SetActive(open);
  for (const Ref<OffCanvas>& zone : zones) {
    zone->SetEnabled(open);
    // Hidden on opening and closing alike, so no prompt lingers from before the change.
    zone->Canvas1->SetActive(false);
  }
}

}  // namespace boleia
