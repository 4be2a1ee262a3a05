/*
 * Makes roadside sounds, each in one chain of Synth calls: tones or noise are drawn first, then
 * filtered and given an envelope where they need one, and Finish sets the peak.
 */
#include "art/sounds/road_noises.h"

#include "art/sounds/synth.h"
#include "engine/core/math.h"

namespace boleia::sounds {

Clip TillChime() {
  return Synth::Once(0.9f).Ring(0, 1320, 0.15f).Ring(0.11f, 1760, 0.2f).Finish(0.3f);
}

Clip Shutter() {
  return Synth::Once(0.25f).Burst(0, 0.008f).Burst(0.09f, 0.015f).BandPass(2600, 1).Finish(0.5f);
}

Clip Siren() {
  // Swings between 620 and 1180 Hz, one and a half times a second, from the bottom up.
  const auto wail = [](float t) { return 900 - 280 * std::cos(t * 2 * kPi * 1.5f); };
  return Synth::Once(2).Tone(wail, 0.4f).Envelope(0.05f, 1.6f, 0.12f).Finish(0.3f);
}

Clip TrainHorn() {
  Synth horn = Synth::Once(2);
  for (float hz : {311.0f, 370.0f, 466.0f}) horn.Tone(hz, 0.7f);
  return horn.LowPass(2200).Envelope(0.08f, 1.4f, 0.16f).Finish(0.55f);
}

Clip FerryHorn() {
  return Synth::Once(2)
      .Tone(110, 0.8f)
      .Tone(139, 0.7f)
      .LowPass(900)
      .Envelope(0.15f, 1.4f, 0.18f)
      .Finish(0.5f);
}

Clip BirdCall() {
  const auto falling = [](float t) { return 1500 - 1600 * t; };
  return Synth::Once(0.4f).Tone(falling, 0.6f).Envelope(0.03f, 0.2f, 0.05f).Finish(0.3f);
}

Clip CrossingBell() {
  // A stroke rings for 1.12 s, longer than the loop, so its tail wraps round and sounds under the
  // strokes that follow.
  return Synth::Loop(0.5f).Ring(0, 1180, 0.16f).Ring(0, 2790, 0.07f, 0.5f).Finish(0.35f);
}

Clip TrainRumble() {
  Synth rumble = Synth::Loop(1.4f), joints = rumble.Layer();
  // Pairs of knocks 0.09 s apart; the second half repeats the first 0.7 s later.
  for (float at : {0.0f, 0.09f, 0.3f, 0.39f, 0.7f, 0.79f, 1.0f, 1.09f}) joints.Burst(at, 0.02f);
  rumble.Mix(rumble.Layer().Noise().LowPass(180), 0.2f).Mix(rumble.Layer().Tone(55, 0.7f), 0.08f);
  return rumble.Mix(joints.BandPass(600, 1), 0.1f).Finish(0.5f);
}

Clip MachineHum(float hz) {
  Synth hum = Synth::Loop(1);
  return hum.Mix(hum.Layer().Tone(hz, 0.6f), 0.1f)
      .Mix(hum.Layer().Noise().LowPass(8 * hz), 0.08f)
      .Finish(0.25f);
}

}  // namespace boleia::sounds
