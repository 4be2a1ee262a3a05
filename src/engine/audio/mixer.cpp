/*
 * Mixes sounds into memory with OpenAL, then applies the master filter. Each frame Audio calls
 * BeginFrame and then Play for every sound, whose id finds its voice again; Render draws the
 * samples out. A voice with an id follows its playback, one with only a clip has been released and
 * may still be sounding, and one without a clip is free. The macro has to come before the OpenAL
 * headers, which declare their extension functions only when it is defined.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/mixer.h"

#include <AL/alext.h>

#include "engine/audio/audio.h"

namespace boleia {
namespace {

constexpr float kInaudible = 0.002f;
// Room under full scale for the low-pass to ring in, after OpenAL's limiter.
constexpr float kHeadroom = 0.85f;
// A sound this near (m) surrounds the listener instead of jumping from ear to ear.
constexpr float kSourceRadius = 3;

bool HasFinished(ALuint source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state != AL_PLAYING;
}

}  // namespace

Mixer::Mixer() : device_(alcLoopbackOpenDeviceSOFT(nullptr)) {
  // clang-format off
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                           ALC_FREQUENCY, Recording::kSampleRate,
                           ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  // clang-format on
  if (device_) context_ = alcCreateContext(device_, format);
  // The destructor does not run when a constructor throws, so a device that did open is closed
  // here.
  if (!context_) {
    if (device_) alcCloseDevice(device_);
    throw std::runtime_error("OpenAL cannot mix to memory");
  }
  alcMakeContextCurrent(context_);
  alDistanceModel(AL_NONE);
  for (Voice& voice : voices_) {
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(voice.source, AL_SOURCE_RADIUS, kSourceRadius);
  }
}

Mixer::~Mixer() {
  alcMakeContextCurrent(context_);
  // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still holds.
  for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void Mixer::BeginFrame(float volume, const MasterFilter::Settings& filters) {
  alListenerf(AL_GAIN, volume);
  for (Voice& voice : voices_) {
    // Frees only a released voice whose sound has run out. Its buffer is detached first, or the
    // sweep below could not delete it.
    if (voice.id != 0 || !voice.clip || !HasFinished(voice.source)) continue;
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.clip.reset();
  }
  std::erase_if(buffers_, [](const auto& entry) {
    // A voice shares ownership of its clip until it is freed, so an expired entry is no longer in
    // use by any voice.
    if (entry.second.clip.expired()) alDeleteBuffers(1, &entry.second.name);
    return entry.second.clip.expired();
  });
  const std::lock_guard lock(filterLock_);
  filterSettings_ = filters;
}

Mixer::Voice* Mixer::VoiceOf(uint64_t id) {
  const auto found = std::ranges::find(voices_, id, &Voice::id);
  return found == voices_.end() ? nullptr : &*found;
}

ALuint Mixer::BufferOf(const Clip& clip) {
  Buffer& buffer = buffers_[clip.get()];
  if (buffer.name == 0) {
    buffer.clip = clip;
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
  }
  return buffer.name;
}

void Mixer::Play(uint64_t id, const Clip& clip, const Sound& sound) {
  // Negated so that a NaN gain stops the sound too. A sound that grows audible again gets a new
  // voice, which joins at the startAt of that frame.
  if (!(sound.gain >= kInaudible)) return Stop(id);
  Voice* voice = VoiceOf(id);
  const bool starting = !voice;
  if (starting) {
    const auto idle = std::ranges::find(voices_, Clip(), &Voice::clip);
    // With no voice free the sound is skipped, and gets another chance at the next Play.
    if (idle == voices_.end()) return;
    *(voice = &*idle) = {idle->source, id, clip};
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(voice->source, AL_SEC_OFFSET, sound.startAt);
  }
  alSourcef(voice->source, AL_GAIN, sound.gain);
  alSourcef(voice->source, AL_PITCH, sound.pitch);
  alSourcei(voice->source, AL_LOOPING, sound.loop);
  // OpenAL's axes are right-handed and its default listener faces negative z, hence the flipped
  // sign.
  alSource3f(voice->source, AL_POSITION, sound.offset.x, sound.offset.y, -sound.offset.z);
  if (starting) alSourcePlay(voice->source);
}

void Mixer::Stop(uint64_t id) {
  if (Voice* voice = VoiceOf(id)) {
    alSourceStop(voice->source);
    // The clip stays, which keeps the voice from being reused until BeginFrame has detached the
    // buffer.
    voice->id = 0;
  }
}

void Mixer::LetFinish(uint64_t id) {
  if (Voice* voice = VoiceOf(id)) {
    alSourcei(voice->source, AL_LOOPING, AL_FALSE);
    voice->id = 0;
  }
}

void Mixer::Render(std::span<float> samples) {
  // OpenAL counts frames of two samples here: a span of 882 floats is 441 frames.
  alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
  for (float& sample : samples) sample *= kHeadroom;
  const std::lock_guard lock(filterLock_);
  filter_.Process(samples, filterSettings_, Recording::kSampleRate);
}

}  // namespace boleia
