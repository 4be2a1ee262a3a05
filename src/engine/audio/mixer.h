// OpenAL, mixing to memory. The speaker and a recording take the very same samples from it.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <mutex>

#include "engine/audio/audio_clip.h"
#include "engine/audio/master_filter.h"
#include "engine/core/math.h"

namespace boleia {

class Mixer {
 public:
  struct Sound {
    float startAt = 0;  // seconds into the clip, if it is not playing yet
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 offset;  // from the listener, along its axes
  };

  // Throws std::runtime_error if OpenAL cannot be started.
  Mixer();
  Mixer(const Mixer&) = delete;
  ~Mixer();

  void BeginFrame(float volume, const MasterFilter::Settings& filters);
  // Starts a playback or updates it. One too quiet to hear takes no voice.
  void Play(uint64_t id, const Clip& clip, const Sound& sound);
  void Stop(uint64_t id);
  void LetFinish(uint64_t id);

  // Interleaved stereo. May be called from another thread.
  void Render(std::span<float> samples);

 private:
  struct Voice {
    ALuint source = 0;
    uint64_t id = 0;  // 0: nobody's, though it may still be finishing
    Clip clip;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint name = 0;
  };

  Voice* VoiceOf(uint64_t id);
  ALuint BufferOf(const Clip& clip);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::array<Voice, 48> voices_;
  std::map<const AudioClip*, Buffer> buffers_;
  std::mutex filterLock_;
  MasterFilter::Settings filterSettings_;
  MasterFilter filter_;
};

}  // namespace boleia
