/*
 * Each frame copies the zone's ToDentro flag to its prompt, its rival colliders and its beacon, so
 * no state is kept here.
 */
#include "road/prompt_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace boleia {

void PromptZone::OnFrame() { Canvas1->SetActive(ToDentro); }

void OffTrigger::OnFrame() {
  PromptZone::OnFrame();
  for (const Ref<BoxCollider>* other : {&Posto1, &Posto2, &Posto3}) (*other)->SetEnabled(!ToDentro);
}

void ZoneBeacon::OnAfterFrame() {
  ground->SetActive(zone->Running());
  glow->SetActive(zone->Running() && !zone->ToDentro);
}

}  // namespace boleia
