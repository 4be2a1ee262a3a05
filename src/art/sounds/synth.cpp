/*
 * Synthesises sound in a buffer of float samples at a fixed rate. Struck and puffed sounds go
 * through Draw, which adds a wave from a given time and wraps it in a loop; tones and noise fill
 * the whole length. Filters and shapes then rewrite what is there, so the order of calls matters.
 * Levels are free until Finish, which scales the buffer to a peak and converts it to 16 bits.
 */
#include "art/sounds/synth.h"

#include <complex>
#include <numeric>

#include "engine/core/math.h"

namespace boleia {
namespace {

constexpr float kTick = 1.0f / Synth::kRate;
// After seven decays a sound is down to about 0.0009 of its strength, so it can stop there without
// a click.
constexpr float kDecaysHeard = 7;
constexpr float kFadeIn = 0.001f, kFadeOut = 0.02f;  // s
// Long enough for a filter to forget that it began in silence.
constexpr size_t kRunUp = Synth::kRate / 4;

size_t SamplesIn(float seconds) { return std::lround(seconds * Synth::kRate); }

}  // namespace

Synth Synth::Once(float seconds, uint64_t seed) { return {SamplesIn(seconds), false, seed}; }
Synth Synth::Loop(float seconds, uint64_t seed) { return {SamplesIn(seconds), true, seed}; }
// Takes a number from this synth's generator as the seed, so each layer has different noise and
// the order of the calls matters.
Synth Synth::Layer() { return {samples_.size(), loops_, random.Next()}; }

// `wave` is called for each sample in turn, with the time since `at`.
template <class Wave>
Synth& Synth::Draw(float at, float seconds, Wave wave) {
  size_t index = SamplesIn(loops_ ? Repeat(at, Seconds()) : at);
  for (size_t i = 0, count = SamplesIn(seconds); i < count; ++i, ++index) {
    // Checked before the write, as a start just short of the end can round up to it. A sound
    // longer than its loop goes round again and adds to itself.
    if (index >= samples_.size()) {
      if (!loops_) break;
      index = 0;
    }
    samples_[index] += wave(i * kTick);
  }
  return *this;
}

Synth& Synth::Noise() {
  for (float& sample : samples_) sample += random.Range(-1, 1);
  return *this;
}

Synth& Synth::Tone(const OverTime& hz, float brightness, float gain) {
  // Counts the waves passed by each sample, which keeps the phase unbroken while the pitch moves.
  // The extra last entry is the total. A loop rounds it: 100.3 waves become 100, by slowing the
  // whole tone alike.
  std::vector<double> waves(samples_.size() + 1);
  for (size_t i = 1; i < waves.size(); ++i) waves[i] = waves[i - 1] + hz(i * kTick) * kTick;
  const double tuning = loops_ ? std::round(waves.back()) / waves.back() : 1;
  for (size_t i = 0; i < samples_.size(); ++i) {
    const double wave = waves[i] * tuning;
    const float phase = 2 * kPi * static_cast<float>(wave - std::floor(wave));
    // The sum of all the overtones, in closed form.
    samples_[i] += gain * (1 - brightness * brightness) * std::sin(phase) /
                   (1 + brightness * (brightness - 2 * std::cos(phase)));
  }
  return *this;
}

Synth& Synth::Tone(float hz, float brightness, float gain) {
  return Tone([hz](float) { return hz; }, brightness, gain);
}

Synth& Synth::Ring(float at, float hz, float decay, float gain) {
  // One complex multiplication per sample turns the state by the pitch and shrinks it by the
  // decay. It relies on Draw calling in order, once a sample.
  const std::complex<float> turn = std::polar(std::exp(-kTick / decay), 2 * kPi * hz * kTick);
  std::complex<float> state = gain;
  return Draw(at, decay * kDecaysHeard, [&](float) { return (state *= turn).imag(); });
}

Synth& Synth::Burst(float at, float decay, float gain) {
  const float kept = std::exp(-kTick / decay);
  return Draw(at, decay * kDecaysHeard,
              [&](float) { return (gain *= kept) * random.Range(-1, 1); });
}

Synth& Synth::Pulse(float at, float width, float gain) {
  // Peaks at `gain` when t equals `width`. The tail falls more slowly than a plain decay, hence
  // the longer stretch.
  return Draw(at, width * kDecaysHeard * 1.5f,
              [=](float t) { return gain * t / width * std::exp(1 - t / width); });
}

Synth& Synth::Crackle(float perSecond, float decay) {
  for (int i = 0; i < perSecond * Seconds(); ++i) {
    const float at = random.Range(0, Seconds()), strength = random.Value();
    // The cube makes most bursts faint: a strength of 0.5 becomes 0.125.
    Burst(at, decay, strength * strength * strength);
  }
  return *this;
}

Synth& Synth::Mix(const Synth& layer, float loudness) {
  const std::vector<float>& added = layer.samples_;
  const float energy = std::inner_product(added.begin(), added.end(), added.begin(), 0.0f);
  const float gain = Ratio(loudness, std::sqrt(energy / added.size()));
  for (size_t i = 0; i < std::min(samples_.size(), added.size()); ++i) {
    samples_[i] += gain * added[i];
  }
  return *this;
}

Synth& Synth::Filter(float hz, float q, Bands kept) {
  // Keeps a decay out of the slow denormal range.
  constexpr float kHum = 1e-18f;
  // The limits are 12 and 11760 Hz at this rate. The tangent would run off to infinity at half the
  // rate.
  const float g = std::tan(kPi * Clamp(hz * kTick, 0.0005f, 0.49f));
  const float feedback = 1 / (1 + g * (g + 1 / q));
  float bandState = 0, lowState = 0;
  const auto step = [&](float in) {
    const float band = feedback * (bandState + g * (in + kHum - lowState));
    const float low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return kept.low * low + kept.band * band / q + kept.high * (in - low - band / q);
  };
  // Runs the loop's last quarter second through the filter and drops the result, so sample 0 finds
  // the state that the end leaves behind. The copy of `step` that for_each takes refers to the
  // same two states.
  if (loops_)
    std::for_each(samples_.end() - std::min(kRunUp, samples_.size()), samples_.end(), step);
  for (float& sample : samples_) sample = step(sample);
  return *this;
}

Synth& Synth::Shape(const OverTime& gain) {
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(i * kTick);
  return *this;
}

Synth& Synth::Envelope(float attack, float releaseAt, float decay) {
  return Shape([=](float t) {
    return SmoothStep(0, attack, t) * std::exp(-Clamp((t - releaseAt) / decay, 0, 20));
  });
}

Synth::OverTime Synth::Wander(float perSecond) {
  // At least two knots, spaced to fill the length evenly: 1.5 a second over 3 s gives 5. The curve
  // holds its own copy of them, so it may outlive the synth.
  std::vector<float> knots(std::max(2l, std::lround(perSecond * Seconds())));
  for (float& knot : knots) knot = random.Range(-1, 1);
  const float rate = knots.size() / Seconds();
  return [knots, rate](float t) {
    const auto i = static_cast<size_t>(t * rate);
    return Lerp(knots[i % knots.size()], knots[(i + 1) % knots.size()],
                SmoothStep(0, 1, t * rate - i));
  };
}

Synth& Synth::Wobble(float perSecond, float depth) {
  return Shape([wander = Wander(perSecond), depth](float t) { return 1 + depth * wander(t); });
}

Synth& Synth::Saturate(float drive) {
  // Scaled to the peak first, so `drive` means the same however loud the sound was.
  const float gain = Ratio(drive, Peak());
  for (float& sample : samples_) sample = std::tanh(sample * gain);
  return *this;
}

float Synth::Peak() const {
  const auto [low, high] = std::ranges::minmax(samples_);
  return std::max(-low, high);
}

Clip Synth::Finish(float peak) const {
  AudioClip clip{.samples = std::vector<int16_t>(samples_.size()), .sampleRate = kRate};
  const float gain = Ratio(peak, Peak()) * AudioClip::kFullScale;
  const size_t last = samples_.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    // Zero at the first and last samples, and above 1 between the fades, where Clamp01 holds it. A
    // loop skips this, since a fade would be heard at each turn.
    const float ends = std::min(i * kTick / kFadeIn, (last - i) * kTick / kFadeOut);
    const float sample = samples_[i] * (loops_ ? gain : gain * Clamp01(ends));
    clip.samples[i] = static_cast<int16_t>(
        std::lround(std::clamp(sample, -AudioClip::kFullScale, AudioClip::kFullScale)));
  }
  return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace boleia
