/*
 * Keeps a clock for each playback and, while a mixer exists, passes it what should be heard.
 * Update sends the filters and sources to the mixer before it advances the clocks, so a sound
 * starts from the position it had before this frame's step. The clocks run without a mixer too,
 * which is why sounds still end on time with no device. An interactive engine plays through a
 * Speaker; otherwise the mixer exists only between StartRecording and StopRecording, and Update
 * renders into the recording.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace boleia {
namespace {

// A NaN or infinite pitch counts as 1, and the floor of 0.01 keeps the clock moving forward.
float PitchOf(const AudioSource& source) {
  return std::isfinite(source.pitch) ? Clamp(source.pitch, 0.01f, 10) : 1;
}

float Falloff(const AudioSource& source, float distance) {
  const float near = distance <= source.minDistance ? 1 : source.minDistance / distance;
  // Fades out over the last 30% of the range: with a maxDistance of 300 the factor is 1 at 210,
  // 0.5 at 255 and 0 at 300.
  return near * InverseLerp(source.maxDistance, source.maxDistance * 0.7f, distance);
}

MasterFilter::Settings FiltersOn(const Object* ears) {
  MasterFilter::Settings settings;
  if (!ears) return settings;
  if (const auto* lowPass = ears->Get<AudioLowPassFilter>(); lowPass && lowPass->Enabled()) {
    settings.cutoff = lowPass->cutoffFrequency;
    settings.resonance = lowPass->resonance;
  }
  if (const auto* filter = ears->Get<AudioDistortionFilter>(); filter && filter->Enabled()) {
    settings.distortion = filter->level;
  }
  return settings;
}

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {
  if (!engine.options.interactive) return;
  try {
    mixer_ = std::make_unique<Mixer>();
    speaker_ = std::make_unique<Speaker>(*mixer_);
  } catch (const std::runtime_error& error) {
    // If it was the Speaker that failed, a mixer is left over, and Update would take it for a
    // recording.
    mixer_.reset();
    LogWarning("No sound: {}", error.what());
  }
}

Audio::~Audio() = default;

void Audio::Update() {
  if (mixer_) {
    const Object* ears = listeners_.empty() ? nullptr : &listeners_.back()->object();
    mixer_->BeginFrame(Clamp01(listenerVolume), FiltersOn(ears));
    for (const AudioSource* source : sources_) Sound(*source, ears);
    if (!speaker_) Record();
  }
  for (AudioSource* source : sources_) Advance(*source);
}

void Audio::Advance(AudioSource& source) {
  for (AudioSource::Playback& playback : source.playbacks_) {
    if (!playback.clip) continue;
    playback.seconds += engine_.time.realDelta * PitchOf(source);
    if (playback.seconds < playback.clip->Seconds()) continue;
    if (source.loop && &playback == &source.playbacks_[0]) {
      // Keeps the overshoot so that the loop stays in step: 2.1 s into a 2 s clip becomes 0.1 s.
      playback.seconds = std::fmod(playback.seconds, playback.clip->Seconds());
    } else {
      // The mixer may still have the tail to play, so the voice is let go and not cut.
      if (mixer_) mixer_->LetFinish(playback.id);
      playback = {};
    }
  }
}

void Audio::Sound(const AudioSource& source, const Object* ears) {
  if (!source.IsPlaying()) return;
  Vec3 offset;
  float placedGain = 0;
  if (ears) {
    offset = ears->WorldPose().Inverted() * source.object().Position();
    placedGain = Falloff(source, Length(offset)) * Clamp01(engine_.time.scale);
  }
  const float gain = Clamp01(source.volume) * Lerp(1, placedGain, source.spatialBlend);
  for (const AudioSource::Playback& playback : source.playbacks_) {
    if (!playback.clip) continue;
    mixer_->Play(playback.id, playback.clip,
                 {.startAt = playback.seconds,
                  .gain = gain * playback.volumeScale,
                  .pitch = PitchOf(source),
                  .loop = source.loop && &playback == &source.playbacks_[0],
                  .offset = offset * source.spatialBlend});
  }
}

void Audio::Silence(uint64_t playback) {
  if (mixer_ && playback != 0) mixer_->Stop(playback);
}

void Audio::StartRecording() {
  mixer_ = std::make_unique<Mixer>();
  recordingSince_ = engine_.time.realNow;
}

void Audio::Record() {
  const size_t had = recording_.samples.size();
  const double seconds = engine_.time.realNow - recordingSince_;
  // Sized from the whole time elapsed, not from this frame's share, so rounding errors do not add
  // up.
  recording_.samples.resize(2 * std::lround(seconds * Recording::kSampleRate));
  mixer_->Render(std::span(recording_.samples).subspan(had));
}

Recording Audio::StopRecording() {
  mixer_.reset();
  return std::exchange(recording_, {});
}

}  // namespace boleia
