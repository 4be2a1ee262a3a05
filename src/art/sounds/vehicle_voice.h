// The sounds that tell one vehicle from another: its engine and its horn.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace boleia {

// As it sounds at pitch 1, a little above idling. The last four are loudnesses against the exhaust.
struct EngineVoice {
  int cylinders = 6;
  float rpm = 700;
  float pipe = 80;         // Hz at which the exhaust booms
  float roughness = 0.3f;  // how unlike its cylinders are; a vee burbles at 0.6
  float rasp = 0.3f;
  float knock = 0.3f;  // a diesel's clatter
  float rumble = 0.4f;
  float whistle = 0.03f;  // the turbo's

  auto operator<=>(const EngineVoice&) const = default;
};

struct HornVoice {
  std::vector<float> notes{185, 233};  // Hz
  float seconds = 0.9f;

  auto operator<=>(const HornVoice&) const = default;
};

// A loop.
Clip Synthesise(const EngineVoice& voice);
Clip Synthesise(const HornVoice& voice);

}  // namespace boleia
