// What the vehicle's sound stages do with their sources. All pass over an empty one.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace boleia {

inline constexpr float kVehicleSoundDistance = 10;  // m within which it is at full volume

enum class Repeats { No, Yes };

// On a new child of the vehicle. Null without a clip.
inline AudioSource* GenerateAudioSource(Object& vehicle, std::string name, float volume, Clip clip,
                                        Repeats repeats = Repeats::No) {
  if (!clip) return nullptr;
  auto& source = vehicle.AddChild(std::move(name)).Add<AudioSource>();
  source.minDistance = kVehicleSoundDistance;
  source.volume = volume;
  source.clip = std::move(clip);
  source.loop = repeats == Repeats::Yes;
  return &source;
}

// Starts it unless it is playing, or stops it.
inline void KeepPlaying(const Ref<AudioSource>& source, bool wanted = true) {
  if (!source || source->IsPlaying() == wanted) return;
  if (wanted) {
    source->Play();
  } else {
    source->Stop();
  }
}

}  // namespace boleia
