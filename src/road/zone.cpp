/*
 * Filters trigger events through Notices before changing ToDentro, then calls the hook, so Entered
 * and Left find the flag already updated.
 */
#include "road/zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace boleia {

// An empty list matches nothing, since find then returns end().
bool Tagged(const Collider& collider, std::initializer_list<std::string_view> tags) {
  return std::ranges::find(tags, collider.object().tag) != tags.end();
}

void FlagZone::OnTriggerEnter(Collider& other) {
  if (!Notices(other)) return;
  ToDentro = true;
  Entered();
}

void FlagZone::OnTriggerExit(Collider& other) {
  if (!Notices(other)) return;
  ToDentro = false;
  Left();
}

Routine ShowFor(Ref<Object> notice, float seconds) {
  notice->SetActive(true);
  co_await Seconds(seconds);
  notice->SetActive(false);
}

}  // namespace boleia
