/*
 * Bends each sample of the mix along a saturating curve and then through a low-pass, fading both
 * in and out.
 */
#include "engine/audio/master_filter.h"

#include "engine/core/math.h"

namespace boleia {
namespace {

constexpr float kFadeSeconds = 0.02f;
// Keeps the filter's decay out of the slow denormal range.
constexpr float kHum = 1e-18f;

}  // namespace

void MasterFilter::Process(std::span<float> samples, const Settings& settings, int sampleRate) {
  if (settings.cutoff > 0) lowPass_ = settings;
  const float g = std::tan(kPi * Clamp(lowPass_.cutoff / sampleRate, 0.001f, 0.49f));
  const float feedback = 1 / (1 + g * (g + 1 / std::max(lowPass_.resonance, 0.5f)));
  const float level = Clamp(settings.distortion, 0, 0.95f);
  // A level of 0.5 gives a drive of 2, which lifts a sample of 0.5 to 1.5 / 2 = 0.75 and leaves 1
  // at 1.
  const float drive = 2 * level / (1 - level);
  // The 2 is there because the loop steps once per interleaved sample: at 44100 Hz a full fade
  // takes 1764 steps.
  const float fade = 1 / (kFadeSeconds * 2 * sampleRate);

  for (size_t i = 0; i < samples.size(); ++i) {
    muffled_ = MoveTowards(muffled_, settings.cutoff > 0 ? 1 : 0, fade);
    drive_ = MoveTowards(drive_, drive, fade * (1 + drive_));
    const float dry = (1 + drive_) * samples[i] / (1 + drive_ * std::abs(samples[i]));

    Channel& state = channels_[i % 2];
    // Runs even while muffled_ is 0, so the filter's state is current when a fade begins.
    const float band = feedback * (state.band + g * (dry + kHum - state.low));
    const float low = state.low + g * band;
    state = {2 * band - state.band, 2 * low - state.low};
    samples[i] = Lerp(dry, low, muffled_);
  }
}

}  // namespace boleia
