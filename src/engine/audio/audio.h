// The sound service: keeps the sources playing and hands them to the mixer, if anyone listens.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"

namespace boleia {

class Mixer;
class Speaker;

// Interleaved stereo.
struct Recording {
  static constexpr int kSampleRate = 44100;
  std::vector<float> samples;
};

class Audio {
 public:
  float listenerVolume = 1;

  explicit Audio(Engine& engine);
  ~Audio();

  void Update();

  // What is heard in the frames between these two. Only for an engine that is not interactive.
  void StartRecording();
  Recording StopRecording();

 private:
  friend class AudioListener;
  friend class AudioSource;

  void Advance(AudioSource& source);
  void Sound(const AudioSource& source, const Object* ears);
  void Silence(uint64_t playback);
  void Record();

  Engine& engine_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  uint64_t playbacksBegun_ = 0;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<Speaker> speaker_;
  Recording recording_;
  double recordingSince_ = 0;
};

}  // namespace boleia
