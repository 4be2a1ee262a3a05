#include "art/sounds/vehicle_voice.h"

#include "art/sounds/synth.h"
#include "engine/core/math.h"

namespace boleia {
namespace {

// Of two turns each: enough that the ear doesn't notice the loop at full revs.
constexpr int kCycles = 16;

struct Firing {
  float at;
  float strength;
};

// Each cylinder has its own strength and lag, which gives the beat below the firing rate; and no
// two of its firings are quite alike.
std::vector<Firing> FiringsOf(const EngineVoice& voice, Synth& sound) {
  const int count = kCycles * voice.cylinders;
  const float gap = sound.Seconds() / count;
  std::vector<Firing> firings(count);
  for (int cylinder = 0; cylinder < voice.cylinders; ++cylinder) {
    const float lag = voice.roughness * sound.random.Range(-0.18f, 0.18f);
    const float strength = 1 - voice.roughness * sound.random.Value();
    for (int i = cylinder; i < count; i += voice.cylinders) {
      firings[i] = {gap * (i + lag + sound.random.Range(-0.012f, 0.012f)),
                    strength * sound.random.Range(0.88f, 1.12f)};
    }
  }
  return firings;
}

}  // namespace

Clip Synthesise(const EngineVoice& voice) {
  Synth sound = Synth::Loop(kCycles * 120 / voice.rpm, std::lround(voice.pipe * voice.rpm));
  Synth exhaust = sound.Layer(), blow = sound.Layer(), clatter = sound.Layer();
  for (const auto& [at, strength] : FiringsOf(voice, sound)) {
    exhaust.Pulse(at, 0.0022f, strength)
        .Ring(at, voice.pipe, 0.016f, 0.5f * strength)
        .Ring(at, voice.pipe * 2.3f, 0.009f, 0.55f * strength)
        .Ring(at, voice.pipe * 4.1f, 0.005f, 0.45f * strength);
    blow.Burst(at, 0.008f, strength);
    const float hardness = strength * sound.random.Range(0.6f, 1.2f);
    clatter.Burst(at + 0.003f, 0.002f, hardness)
        .Ring(at + 0.003f, voice.pipe * 8.5f, 0.004f, 0.3f * hardness)
        .Ring(at + 0.003f, voice.pipe * 14, 0.003f, 0.25f * hardness);
  }
  sound.Mix(exhaust.HighPass(24).Saturate(1.8f), 1)
      .Mix(blow.BandPass(voice.pipe * 4, 0.9f).LowPass(1200), voice.rasp)
      .Mix(clatter.HighPass(450).LowPass(2100), voice.knock)
      .Mix(sound.Layer().Noise().LowPass(voice.pipe).HighPass(24), voice.rumble);

  const float turbo = 500 + voice.pipe * 7;
  const auto flutter = sound.Wander(5);
  Synth whistle = sound.Layer();
  whistle.Tone([&](float t) { return turbo * (1 + 0.004f * flutter(t)); }, 0.15f)
      .Mix(sound.Layer().Noise().BandPass(turbo, 14), 0.5f);
  return sound.Mix(whistle, voice.whistle).Saturate(1.7f).HighPass(20).Finish(0.9f);
}

Clip Synthesise(const HornVoice& voice) {
  Synth sound = Synth::Once(voice.seconds);
  const float release = voice.seconds - 0.16f;
  for (const float note : voice.notes) {
    // It sags while the air builds up, and as it runs out.
    const auto hz = [=](float t) {
      return note * (0.93f + 0.07f * SmoothStep(0, 0.07f, t) - 0.25f * std::max(t - release, 0.0f));
    };
    sound.Tone(hz, 0.8f);
  }
  sound.Saturate(2).Mix(Synth(sound).BandPass(voice.notes.at(0) * 5, 1.5f), 0.3f);
  return sound.LowPass(4000).Envelope(0.025f, release, 0.04f).Finish(0.6f);
}

}  // namespace boleia
