/*
 * Makes a vehicle's noises and lists them by name. Single events such as valves, knocks and
 * crashes are drawn on Synth::Once, lasting ones such as wind, tyres and skids on Synth::Loop.
 * Crash and Tyres are recipes that the table calls with different numbers for each variant.
 * VehicleNoises holds the functions rather than finished clips, so the work of synthesis falls to
 * whoever calls them.
 */
#include "art/sounds/vehicle_noises.h"

#include "art/sounds/synth.h"
#include "engine/core/math.h"

namespace boleia {
namespace {

// A broad band of noise with a narrow, whistling one at one and a half times its pitch. The level
// is left to the caller's Mix. `sound` is not drawn on, but its generator moves on with each
// Layer.
Synth Hiss(Synth& sound, float hz, float hold, float decay) {
  Synth air = sound.Layer();
  air.Noise().BandPass(hz, 0.9f).Mix(sound.Layer().Noise().BandPass(hz * 1.5f, 7), 0.15f);
  return air.Envelope(0.012f, hold, decay);
}

Clip AirBrake() {
  Synth sound = Synth::Once(0.9f);
  sound.Ring(0, 240, 0.015f, 0.25f).Mix(Hiss(sound, 3800, 0.12f, 0.16f), 0.12f);
  return sound.Finish(0.5f);
}

// The spring brake of a truck: a valve's clack, and a long breath out.
Clip ParkingValve() {
  Synth sound = Synth::Once(1.2f, 2);
  sound.Ring(0, 170, 0.03f, 0.7f).Ring(0, 1250, 0.008f, 0.4f).Burst(0, 0.004f, 0.5f);
  return sound.Mix(Hiss(sound, 2500, 0.3f, 0.17f), 0.13f).Finish(0.65f);
}

Clip Ratchet() {
  Synth sound = Synth::Once(0.4f);
  for (int tooth = 0; tooth < 7; ++tooth) {
    // The gaps widen from 0.032 s to 0.052 s, so the clicks slow down while their pitch climbs
    // from 1500 to 1920 Hz.
    const float at = tooth * (0.03f + 0.002f * tooth);
    sound.Burst(at, 0.003f).Ring(at, 1500 + 70.0f * tooth, 0.006f, 0.7f).Ring(at, 420, 0.01f, 0.5f);
  }
  return sound.LowPass(6000).Finish(0.5f);
}

// One flash of the lamps long.
Clip Blinker() {
  constexpr float kPeriod = 2 * 2 / 3.8f;
  Synth sound = Synth::Loop(kPeriod);
  // Two clicks half a period apart, the second one lower.
  for (const auto& [at, hz] : {std::pair{0.02f, 1900.0f}, {0.02f + kPeriod / 2, 1350.0f}}) {
    sound.Burst(at, 0.0012f, 0.6f).Ring(at, hz, 0.005f).Ring(at, hz * 0.37f, 0.009f, 0.6f);
  }
  return sound.Finish(0.28f);
}

Clip ReverseBeep() {
  const auto gate = [](float t) {
    // Open from about 0.03 to 0.44 s and shut for the rest, so the loop's seam falls in silence.
    return SmoothStep(0.02f, 0.035f, t) - SmoothStep(0.42f, 0.46f, t);
  };
  return Synth::Loop(0.9f).Tone(1120, 0.2f).Shape(gate).Finish(0.13f);
}

// The turbo, chattering as it runs down between two gears.
Clip TurboFlutter() {
  Synth sound = Synth::Once(0.9f);
  sound.Tone([](float t) { return 1500 + 1900 * std::exp(-2.2f * t); }, 0.2f, 0.5f)
      .Mix(sound.Layer().Noise().BandPass(2400, 2), 0.4f)
      .Shape([](float t) { return std::pow(std::sin(kPi * t * (19 - 6 * t)), 2.0f); });
  return sound.Envelope(0.02f, 0.1f, 0.22f).Finish(0.45f);
}

Clip Wind() {
  Synth sound = Synth::Loop(3);
  sound.Mix(sound.Layer().Noise().LowPass(350).Wobble(1.5f, 0.35f), 1)
      .Mix(sound.Layer().Noise().BandPass(950, 1.2f).Wobble(2.3f, 0.5f), 0.6f);
  return sound.Finish(0.7f);
}

Clip Thump() {
  Synth sound = Synth::Once(0.35f);
  sound.Ring(0, 58, 0.06f).Ring(0, 125, 0.035f, 0.7f).Ring(0.03f, 430, 0.015f, 0.25f);
  return sound.Mix(sound.Layer().Burst(0, 0.025f).LowPass(700), 0.07f).Finish(0.85f);
}

// A boom, panels that buckle one after another, and what falls off.
Clip Crash(uint64_t seed, float panelHz, float glass) {
  Synth sound = Synth::Once(1.3f, seed);
  Random& random = sound.random;
  Synth metal = sound.Layer(), shards = sound.Layer();
  for (int i = 0; i < 22; ++i) {
    // The first eight panels go at once, the rest within 0.22 s. The gain falls with the delay but
    // is still 0.34 at the latest.
    const float at = i < 8 ? 0 : random.Range(0, 0.22f), gain = 1 - 3 * at;
    metal.Ring(at, panelHz * std::exp2(random.Range(0, 3.3f)), 0.02f + 0.004f * i, gain);
    metal.Burst(at, 0.025f, gain);
  }
  for (int i = 0; i < 40; ++i) {
    // Squaring crowds the shards towards the start: a draw of 0.5 lands at 0.265 s, not at 0.49.
    const float at = 0.04f + 0.9f * std::pow(random.Value(), 2.0f);
    shards.Ring(at, random.Range(2800, 8500), 0.02f, 1 - at);
  }
  sound.Mix(sound.Layer().Ring(0, 52, 0.12f).Ring(0, 87, 0.08f), 1)
      .Mix(metal.Saturate(3).LowPass(4200), 1)
      .Mix(sound.Layer().Crackle(160, 0.004f).BandPass(1500, 0.8f).Envelope(0.05f, 0.1f, 0.25f),
           0.3f)
      .Mix(shards, glass);
  return sound.Saturate(1.6f).Finish(0.9f);
}

// What tyres do on a ground: loudnesses of a low roar, of a hiss at some pitch, and of grit.
Clip Tyres(float roar, float hissHz, float hiss, float grit) {
  // The pitch of the hiss doubles as the seed, so grounds with different pitches get different
  // noise. Finish evens out the peak, so the loudnesses set the balance and not the volume.
  Synth sound = Synth::Loop(2, std::lround(hissHz));
  sound.Mix(sound.Layer().Noise().LowPass(170).HighPass(35).Wobble(9, 0.3f), roar)
      .Mix(sound.Layer().Noise().BandPass(hissHz, 1).LowPass(hissHz * 3).Wobble(6, 0.2f), hiss)
      .Mix(sound.Layer().Crackle(420, 0.0016f).BandPass(hissHz * 2, 0.8f), grit);
  return sound.Finish(0.7f);
}

Clip Screech() {
  Synth sound = Synth::Loop(2);
  for (const float note : {690.0f, 815.0f, 1130.0f}) {
    // Each note has curves of its own, so the three do not waver in step: a slow drift of up to 3%
    // and a fast judder of up to 2.5%. Both end where they began, as the loop needs.
    const auto drift = sound.Wander(7), judder = sound.Wander(70);
    const auto hz = [&](float t) { return note * (1 + 0.03f * drift(t) + 0.025f * judder(t)); };
    // Lower notes are mixed louder: 0.72 for 690 Hz, 0.44 for 1130.
    sound.Mix(sound.Layer().Tone(hz, 0.35f).Wobble(14, 0.6f), 500 / note);
  }
  sound.Mix(sound.Layer().Noise().BandPass(1100, 1.2f), 0.6f)
      .Mix(sound.Layer().Noise().LowPass(220), 0.5f);
  return sound.Finish(0.5f);
}

}  // namespace

const std::vector<NamedSound>& VehicleNoises() {
  // Built on the first call and kept, so the reference stays good for later callers.
  static const std::vector<NamedSound> kNoises{
      {"airBrake", AirBrake},
      {"parkingValve", ParkingValve},
      {"ratchet", Ratchet},
      {"blinker", Blinker},
      {"reverseBeep", ReverseBeep},
      {"turboFlutter", TurboFlutter},
      {"wind", Wind},
      {"thump", Thump},
      {"crashHeavy", [] { return Crash(1, 110, 0.04f); }},
      {"crashPanels", [] { return Crash(2, 210, 0.1f); }},
      {"crashGlass", [] { return Crash(3, 160, 0.35f); }},
      {"rollAsphalt", [] { return Tyres(1, 620, 0.7f, 0); }},
      {"rollDirt", [] { return Tyres(1, 800, 0.3f, 0.55f); }},
      {"rollGrass", [] { return Tyres(1, 1900, 0.3f, 0.1f); }},
      {"skidAsphalt", Screech},
      {"skidDirt", [] { return Tyres(0.7f, 950, 0.8f, 0.9f); }},
      {"skidGrass", [] { return Tyres(0.8f, 1500, 0.9f, 0.15f); }},
  };
  return kNoises;
}

}  // namespace boleia
