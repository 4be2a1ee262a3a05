/*
 * Draws natural sounds and the wipers as seamless loops on Synth. Separate layers are filtered,
 * then mixed by loudness; as Finish scales the sum to a peak, only the proportions between those
 * loudnesses matter.
 */
#include "art/sounds/ambience.h"

#include "art/sounds/synth.h"
#include "engine/core/math.h"

namespace boleia::sounds {

Clip Birdsong() {
  Synth day = Synth::Loop(7), birds = day.Layer();
  for (const float phrase : {0.4f, 2.1f, 2.9f, 5.2f}) {
    // A phrase glides by equal steps, so its fourth note lies between 18% below and 24% above the
    // first.
    const float hz = day.random.Range(2300, 3600), step = day.random.Range(-0.06f, 0.08f);
    for (int note = 0; note < 4; ++note)
      birds.Ring(phrase + 0.11f * note, hz * (1 + step * note), 0.035f);
  }
  return day.Mix(day.Layer().Noise().LowPass(350), 0.02f).Mix(birds, 0.02f).Finish(0.12f);
}

Clip Crickets() {
  Synth night = Synth::Loop(3);
  // Whole numbers of chirps fill the loop, which keeps the rhythm even across the seam.
  for (const auto& [hz, chirps] : {std::pair{4300.0f, 7}, {3750.0f, 5}}) {
    for (int pulse = 0; pulse < 3 * chirps; ++pulse) {
      const int chirp = pulse / 3;
      night.Ring(chirp * night.Seconds() / chirps + pulse % 3 * 0.035f, hz, 0.012f);
    }
  }
  return night.Finish(0.07f);
}

Clip Rainfall() {
  Synth rain = Synth::Loop(3);
  rain.Mix(rain.Layer().Noise().BandPass(2200, 0.4f), 0.1f)
      .Mix(rain.Layer().Noise().LowPass(300), 0.05f);
  return rain.Mix(rain.Layer().Crackle(90, 0.003f).BandPass(1100, 0.8f), 0.05f).Finish(0.3f);
}

Clip Wipers(float seconds) {
  Synth wipers = Synth::Loop(seconds), stops = wipers.Layer();
  // The blades' speed is zero at the start and at half time, just where the stops knock.
  const auto speed = [=](float t) { return std::abs(std::sin(2 * kPi * t / seconds)); };
  stops.Ring(0, 95, 0.03f).Ring(seconds / 2, 110, 0.03f);
  wipers.Mix(wipers.Layer().Noise().BandPass(800, 1.5f).Shape(speed), 0.05f);
  return wipers.Mix(stops, 0.04f).Finish(0.2f);
}

}  // namespace boleia::sounds
