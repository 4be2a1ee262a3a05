/*
 * Opens the default SDL playback device and lets SDL pull stereo float samples from the mixer
 * through a callback, so the mixer must outlive this object.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace boleia {

Speaker::Speaker(Mixer& mixer) {
  const SDL_AudioSpec format{
      .freq = Recording::kSampleRate,
      .format = AUDIO_F32SYS,
      .channels = 2,
      .samples = 1024,
      .callback =
          [](void* from, Uint8* bytes, int size) {
            static_cast<Mixer*>(from)->Render(
                {reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
          },
      .userdata = &mixer};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ == 0) {
    // The message is copied before the shutdown can change it, and the shutdown happens here
    // because a constructor that throws never reaches the destructor.
    const std::runtime_error error(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw error;
  }
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace boleia
