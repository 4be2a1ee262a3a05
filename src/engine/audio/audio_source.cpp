/*
 * Starts and stops a source's playback slots, and lists sources and listeners with the Audio
 * service while they are enabled. A playback's id ties it to its mixer voice: Begin takes a fresh
 * one from a rising counter, and 0 marks an idle slot.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace boleia {

void AudioSource::Begin(Playback& playback, Clip sound, float volumeScale) {
  // A refused request returns before the slot is touched, so whatever was playing there goes on.
  if (!sound || sound->samples.empty() || !Enabled() || !object().Active()) return;
  engine().audio.Silence(playback.id);
  playback = {std::move(sound), volumeScale, 0, ++engine().audio.playbacksBegun_};
}

void AudioSource::Play() { Begin(playbacks_[0], clip, 1); }

void AudioSource::PlayOneShot(Clip sound, float volumeScale) {
  // An idle slot has id 0; failing that, the oldest gives way.
  Playback& slot =
      *std::ranges::min_element(playbacks_.begin() + 1, playbacks_.end(), {}, &Playback::id);
  Begin(slot, std::move(sound), volumeScale);
}

void AudioSource::Stop() {
  for (Playback& playback : playbacks_) engine().audio.Silence(std::exchange(playback, {}).id);
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(playbacks_, [](const Playback& playback) { return playback.id != 0; });
}

void AudioSource::OnEnable() {
  engine().audio.sources_.push_back(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  // Needed because Audio advances only listed sources: a playback left in its slot would never
  // end.
  Stop();
  std::erase(engine().audio.sources_, this);
}

void AudioListener::OnEnable() { engine().audio.listeners_.push_back(this); }
void AudioListener::OnDisable() { std::erase(engine().audio.listeners_, this); }

}  // namespace boleia
