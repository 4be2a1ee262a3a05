/*
 * Synthesizes four short clips from rings, noise bursts and tones. Sounds that need their own
 * filter are built in a separate layer and mixed in, since a filter on the main sound would change
 * everything in it.
 */
#include "art/freight/job_sounds.h"

#include <cmath>

#include "art/sounds/synth.h"

namespace boleia {

Clip LoadingSound(float seconds) {
  constexpr float kBeat = 0.7f;
  Synth sound = Synth::Once(seconds);
  Synth knocks = sound.Layer();
  // Knocks stop 0.3 before the end, so 3 seconds hold four, at 0.4, 1.1, 1.8 and 2.5. The beeps
  // share the beat and fill its first 0.28, so knocks fall in the silence between them.
  for (float at = 0.4f; at + 0.3f < seconds; at += kBeat) {
    knocks.Ring(at, 78, 0.07f).Ring(at, 190, 0.04f, 0.5f).Burst(at, 0.025f, 0.7f);
  }
  const auto beeps = [](float t) { return std::fmod(t, kBeat) < 0.28f ? 1.0f : 0.0f; };
  sound.Mix(knocks.LowPass(1400), 0.08f);
  sound.Mix(sound.Layer().Tone(96, 0.75f).LowPass(700).Wobble(3, 0.3f), 0.05f);
  sound.Mix(sound.Layer().Tone(1040).Shape(beeps).BandPass(1040, 8), 0.025f);
  return sound.Envelope(0.2f, seconds - 0.3f, 0.08f).Finish(0.45f);
}

Clip PaymentSound() {
  Synth sound = Synth::Once(1.8f);
  float at = 0;
  for (const float hz : {784.0f, 988.0f, 1175.0f, 1568.0f}) {
    sound.Ring(at, hz, 0.28f).Ring(at, hz * 2.01f, 0.08f, 0.3f);
    at += 0.085f;
  }
  // `at` goes on from the chime's end at 0.34, and the coins grow fainter towards 1.2.
  for (; at < 1.2f; at += sound.random.Range(0.03f, 0.1f)) {
    sound.Ring(at, sound.random.Range(3200, 5000), 0.035f, 0.4f * (1.4f - at));
  }
  return sound.Finish(0.45f);
}

Clip CargoNoticeSound() {
  return Synth::Once(1.4f).Ring(0, 659, 0.25f).Ring(0.22f, 880, 0.3f).Finish(0.25f);
}

Clip CouplingSound() {
  Synth sound = Synth::Once(1.4f);
  sound.Ring(0, 62, 0.12f).Ring(0, 235, 0.07f, 0.6f).Burst(0, 0.02f, 0.7f);
  sound.Ring(0.13f, 910, 0.05f, 0.35f).Ring(0.13f, 1470, 0.03f, 0.25f).Burst(0.13f, 0.008f, 0.5f);
  return sound.Mix(sound.Layer().Burst(0.45f, 0.22f).HighPass(2800), 0.035f).Finish(0.6f);
}

}  // namespace boleia
