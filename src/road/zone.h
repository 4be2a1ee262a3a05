// What the road's trigger components share.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/component.h"

namespace boleia {

// Whether the collider's own object has one of these tags.
bool Tagged(const Collider& collider, std::initializer_list<std::string_view> tags);

// Knows whether someone is inside, even while disabled.
class FlagZone : public Component {
 public:
  bool ToDentro = false;  // a flag, not a count: the first exit clears it

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  virtual bool Notices(const Collider& other) const { return Tagged(other, {"Player"}); }
  virtual void Entered() {}
  virtual void Left() {}
};

// For StartRoutine.
Routine ShowFor(Ref<Object> notice, float seconds);

}  // namespace boleia
