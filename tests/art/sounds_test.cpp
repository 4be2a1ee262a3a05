#include <gtest/gtest.h>

#include "art/sounds/synth.h"
#include "art/sounds/vehicle_noises.h"
#include "art/sounds/vehicle_voice.h"

namespace boleia {
namespace {

// How sharply the wave bends at a sample, with the clip's end joined to its start.
float Bend(const std::vector<float>& wave, size_t i) {
  const size_t size = wave.size();
  return std::abs(wave[(i + size - 1) % size] - 2 * wave[i] + wave[(i + 1) % size]);
}

void ExpectCleanEnds(const Clip& clip) {
  std::vector<float> wave;
  for (const int16_t sample : clip->samples) wave.push_back(sample / AudioClip::kFullScale);
  float peak = 0, sharpest = 0;
  for (size_t i = 1; i + 1 < wave.size(); ++i) {
    peak = std::max(peak, std::abs(wave[i]));
    sharpest = std::max(sharpest, Bend(wave, i));
  }
  EXPECT_TRUE(peak > 0.1f && peak < 1) << peak;
  EXPECT_LE(Bend(wave, 0), sharpest * 1.01f);
}

TEST(Sounds, NoneClipsOrClicksWhereItEnds) {
  for (const NamedSound& sound : VehicleNoises()) {
    SCOPED_TRACE(sound.name);
    ExpectCleanEnds(sound.make());
  }
  ExpectCleanEnds(Synthesise(EngineVoice{}));
  ExpectCleanEnds(Synthesise(HornVoice{}));
}

// With no noise to hide in, the least seam shows.
TEST(Sounds, TonesTailsAndFiltersWrapRoundALoop) {
  ExpectCleanEnds(Synth::Loop(1).Tone(100.3f).Finish(0.5f));
  ExpectCleanEnds(
      Synth::Loop(1).Ring(0.9f, 52.5f, 0.1f).LowPass(80, 3).Wobble(3, 0.5f).Finish(0.5f));
}

}  // namespace
}  // namespace boleia
