#include "art/freight/job_sounds.h"

#include "art/sounds/synth.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace boleia {
namespace {

constexpr int kRate = 22050;

float Tone(float hertz, float t) { return std::sin(2 * kPi * hertz * t); }

std::shared_ptr<AudioClip> Silence(float seconds) {
  return std::make_shared<AudioClip>(std::vector<float>(static_cast<size_t>(seconds * kRate)),
                                     kRate);
}

// `voice` is given the seconds since `start`, and is eased in and out so as not to click.
void Mix(AudioClip& clip, float start, float seconds, auto voice) {
  seconds = std::min(seconds, clip.Seconds() - start);
  const auto first = static_cast<size_t>(start * kRate);
  for (size_t i = first; i < clip.samples.size() && i - first < seconds * kRate; ++i) {
    const float t = static_cast<float>(i - first) / kRate;
    clip.samples[i] += voice(t) * Clamp01(t / 0.003f) * Clamp01((seconds - t) / 0.04f);
  }
}

void MixBell(AudioClip& clip, float start, float hertz, float level, float ring) {
  Mix(clip, start, ring * 5, [=](float t) {
    return level * std::exp(-t / ring) *
           (Tone(hertz, t) + 0.3f * Tone(hertz * 2.01f, t) * std::exp(-t * 9));
  });
}

}  // namespace

Clip LoadingSound(float seconds) {
  const auto clip = Silence(seconds);
  Random random;
  float hiss = 0;
  Mix(*clip, 0, seconds, [&](float t) {
    hiss = Lerp(hiss, random.Range(-1, 1), 0.12f);
    const float strain = t + 0.012f * Tone(1.3f, t);
    return 0.06f * (Tone(96, strain) + 0.6f * Tone(192, strain) + 0.3f * Tone(480, strain) + hiss);
  });
  for (float at = 0.1f; at + 0.5f < seconds; at += 0.7f) {
    Mix(*clip, at, 0.28f, [](float t) { return 0.05f * Tone(1040, t); });
    Mix(*clip, at + 0.4f, 0.3f, [&](float t) {
      hiss = Lerp(hiss, random.Range(-1, 1), 0.3f);
      return 0.3f * (Tone(84 - 60 * t, t) * std::exp(-t * 16) + hiss * std::exp(-t * 40));
    });
  }
  return clip;
}

Clip PaymentSound() {
  const auto clip = Silence(1.8f);
  float at = 0;
  for (const float hertz : {784.0f, 988.0f, 1175.0f, 1568.0f}) {
    MixBell(*clip, at, hertz, 0.14f, 0.28f);
    at += 0.085f;
  }
  Random random;
  for (; at < 1.2f; at += random.Range(0.03f, 0.1f)) {
    MixBell(*clip, at, random.Range(3200, 5000), 0.05f * (1.4f - at), 0.035f);
  }
  return clip;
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
