// Trigger volumes that show a prompt while the player is inside them.
#pragma once

#include "road/zone.h"

namespace boleia {

class BoxCollider;

// Knows where the player is even while disabled; disabling only leaves the prompt as it is.
class PromptZone : public FlagZone {
 public:
  Ref<Object> Canvas1;

  void OnFrame() override;
};

class OffCanvas : public PromptZone {};

// Also switches three other zones off while the player is inside.
class OffTrigger : public PromptZone {
 public:
  Ref<BoxCollider> Posto1, Posto2, Posto3;

  void OnFrame() override;
};

// A label for a zone; it does nothing.
class OffSpeed : public Component {};

// Shows where a zone is for as long as it is enabled.
class ZoneBeacon : public Component {
 public:
  Ref<PromptZone> zone;
  Ref<Object> ground;
  Ref<Object> glow;  // would be in the way of a player who has arrived

  void OnAfterFrame() override;
};

}  // namespace boleia
