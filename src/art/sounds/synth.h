// A small synthesiser: a stretch of sound that is drawn on, filtered and mixed. Calls chain:
//
//   Synth bell = Synth::Once(2);
//   bell.Ring(0, 880, 0.5f).Ring(0, 2350, 0.2f, 0.4f);
//   bell.Mix(bell.Layer().Burst(0, 0.004f).BandPass(3000, 1), 0.01f);
//   Clip clip = bell.Finish(0.6f);
//
// In a loop everything wraps round the end, filters included, so there is no seam.
#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

namespace boleia {

class Synth {
 public:
  static constexpr int kRate = 24000;
  using OverTime = std::function<float(float seconds)>;

  static Synth Once(float seconds, uint64_t seed = 1);
  static Synth Loop(float seconds, uint64_t seed = 1);
  // Silence of the same length and kind, with noise of its own.
  Synth Layer();

  Random random;
  float Seconds() const { return static_cast<float>(samples_.size()) / kRate; }

  // These add sound. Times are seconds; a decay is the time in which it falls to about a third.

  Synth& Noise();
  // `brightness` is each overtone's strength against the one below: 0 a sine, 0.9 a brassy buzz.
  // A loop is tuned a hair, to hold whole waves.
  Synth& Tone(const OverTime& hz, float brightness = 0, float gain = 1);
  Synth& Tone(float hz, float brightness = 0, float gain = 1);
  // Something struck.
  Synth& Ring(float at, float hz, float decay, float gain = 1);
  // A puff of noise.
  Synth& Burst(float at, float decay, float gain = 1);
  // A single smooth push of air.
  Synth& Pulse(float at, float width, float gain = 1);
  // Bursts at random, mostly faint: gravel, rain, debris.
  Synth& Crackle(float perSecond, float decay);
  // Adds a layer, scaled to that loudness (root mean square).
  Synth& Mix(const Synth& layer, float loudness);

  // These change all that is there.

  Synth& LowPass(float hz, float q = 0.7f) { return Filter(hz, q, {1, 0, 0}); }
  Synth& BandPass(float hz, float q) { return Filter(hz, q, {0, 1, 0}); }
  Synth& HighPass(float hz, float q = 0.7f) { return Filter(hz, q, {0, 0, 1}); }
  Synth& Shape(const OverTime& gain);
  // Rises in `attack`, and from `releaseAt` dies away.
  Synth& Envelope(float attack, float releaseAt, float decay);
  // The volume wanders, by up to `depth` either way.
  Synth& Wobble(float perSecond, float depth);
  // Rounds the peaks off: 1 a little, 5 a growl.
  Synth& Saturate(float drive);
  // A smooth random curve within -1..1 that ends where it began.
  OverTime Wander(float perSecond);

  // Scaled to that peak. Unless it loops, it begins and ends in silence.
  Clip Finish(float peak) const;

 private:
  struct Bands {
    float low, band, high;
  };

  Synth(size_t length, bool loops, uint64_t seed) : random(seed), samples_(length), loops_(loops) {}

  template <class Wave>
  Synth& Draw(float at, float seconds, Wave wave);
  Synth& Filter(float hz, float q, Bands kept);
  float Peak() const;

  std::vector<float> samples_;
  bool loops_;
};

}  // namespace boleia
