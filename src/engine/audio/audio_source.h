// The components that make sound, hear it and colour it.
#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace boleia {

// Whether a source plays follows the clock, not the sound device, so runs repeat without one.
class AudioSource : public Component {
 public:
  Clip clip;
  float volume = 1;  // counts as 0..1
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  // 0 is heard the same everywhere. 1 comes from the object, and falls silent in a paused game.
  float spatialBlend = 1;
  float minDistance = 1;    // m; full volume within, half at twice as far
  float maxDistance = 300;  // m; silent beyond

  // `clip`, from its start. Nothing plays on an inactive object or a disabled source.
  void Play();
  // Over whatever is playing.
  void PlayOneShot(Clip sound, float volumeScale = 1);
  // One-shots too.
  void Stop();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;

  struct Playback {
    Clip clip;  // empty when idle
    float volumeScale = 1;
    float seconds = 0;
    uint64_t id = 0;
  };

  void Begin(Playback& playback, Clip sound, float volumeScale);

  std::array<Playback, 5> playbacks_;  // `clip`, then the one-shots
};

// The ears. Of several, the one enabled last hears; with none, only unplaced sounds are heard.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// These two act on all that is heard while they are enabled on the listener's object.
class AudioLowPassFilter : public Component {
 public:
  float cutoffFrequency = 5000;  // Hz
  float resonance = 1;           // Q
};

class AudioDistortionFilter : public Component {
 public:
  float level = 0.5f;  // 0..1
};

}  // namespace boleia
