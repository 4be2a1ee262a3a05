// The sounds of a vehicle. One without a clip is simply not heard.
#pragma once

#include <memory>

#include "engine/scene/ref.h"

namespace boleia {

class AudioSource;
struct AudioClip;

inline constexpr float kCrankingPitch = 0.5f;
inline constexpr float kIdlePitch = 0.85f;

struct VehicleSoundsClass {
  float speedOfEngineSound = 3.5f;  // the pitch at full revs
  float volumeOfTheEngineSound = 1;
  std::shared_ptr<const AudioClip> engineSound;
  std::shared_ptr<const AudioClip> hornSound;
  Ref<AudioSource> PenteTurbina;  // the turbo's flutter on an automatic up-shift

  // State.
  bool PodePenteTurbina = false;  // the player wants to hear it
};

}  // namespace boleia
