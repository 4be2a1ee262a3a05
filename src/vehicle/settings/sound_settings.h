// The sounds of a vehicle. One without a clip is simply not heard.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/ref.h"
#include "vehicle/settings/ground_settings.h"

namespace boleia {

class AudioSource;

inline constexpr float kCrankingPitch = 0.5f;
inline constexpr float kIdlePitch = 0.85f;

struct VehicleSoundsClass {
  float speedOfEngineSound = 3.5f;  // the pitch at full revs
  float volumeOfTheEngineSound = 1;
  Clip engineSound;
  Clip blinkingSound;
  Clip hornSound;
  Clip reverseSirenSound;
  Clip handBrakeSound;
  std::vector<Clip> collisionSounds;
  float volumeCollisionSounds = 0.5f;
  Clip wheelImpactSound;
  float sensibilityWheelImpact = 0.175f;  // higher makes smaller jumps heard
  float volumeWheelImpact = 0.25f;
  Clip windSound;
  float sensibilityWindSound = 0.007f;  // volume per m/s
  Clip airBrakeSound;
  float volumeAirBrakeSound = 0.75f;
  Ref<AudioSource> PenteTurbina;  // the turbo's flutter on an automatic up-shift

  // State.
  bool PodePenteTurbina = false;  // the player wants to hear it
};

struct GroundSoundsClass : GroundEntry {
  std::string name;
  Clip skiddingSound;
  float volumeSkid = 0.8f;
  Clip groundSound;  // of rolling
  float volumeSound = 0.15f;
};

struct VehicleGroundSoundsClass {
  Clip standardSkidSound;  // where no entry matches; without it no skid is heard at all
  float standardSkidVolume = 0.9f;
  std::vector<GroundSoundsClass> groundSounds;
};

}  // namespace boleia
