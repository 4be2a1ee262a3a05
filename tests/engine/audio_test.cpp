/*
 * Plays a looping 1000 Hz tone through the engine, records the output and measures how strong a
 * chosen frequency is in each ear. The tests change pitch, volume, place or filters and mostly
 * compare the new strength with an earlier one.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <complex>

#include "engine/engine.h"

namespace boleia {
namespace {

// At 1000 Hz, 0.1 s holds 100 whole waves, so the loop joins without a jump.
Clip Tone(float hz, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  for (int i = 0; i < seconds * clip->sampleRate; ++i) {
    const float wave = std::sin(2 * kPi * hz * i / clip->sampleRate);
    clip->samples.push_back(static_cast<int16_t>(0.5f * AudioClip::kFullScale * wave));
  }
  return clip;
}

struct AudioTest : testing::Test {
  AudioTest() {
    ears.Add<AudioListener>();
    source.clip = Tone(1000, 0.1f);
    source.loop = source.playOnEnable = true;
  }

  // How loud one frequency is in the left and right ear.
  Vec2 Hear(float hz) {
    engine.audio.StartRecording();
    engine.Run(0.3f);
    const std::vector<float> samples = engine.audio.StopRecording().samples;
    std::complex<double> sums[2];
    // Skips the first third, so that the sound has settled after a change.
    for (size_t i = samples.size() / 3; i < samples.size(); ++i) {
      const size_t frame = i / 2;  // the samples are interleaved, left and right
      sums[i % 2] += std::polar(1.0, 2.0 * kPi * hz * frame / 44100) * double{samples[i]};
    }
    // A wave of amplitude A summed over n frames gives A * n / 2. Here n is a third of the sample
    // count, so the factor 6 / size yields A itself.
    return Vec2(std::abs(sums[0]), std::abs(sums[1])) * (6.0f / samples.size());
  }

  // Must stay first: the references below are initialised from its scene.
  Engine engine;
  Object& ears = engine.scene.Add("Ears");
  AudioSource& source = engine.scene.Add("Source", {0, 0, 1}).Add<AudioSource>();
};

TEST_F(AudioTest, PitchVolumeAndPlaceShapeWhatIsHeard) {
  const float near = Hear(1000).x;
  EXPECT_GT(near, 0.1f);

  source.pitch = 2;
  engine.audio.listenerVolume = 0.5f;
  EXPECT_LT(Hear(1000).x, near / 50);
  EXPECT_NEAR(Hear(2000).x, near / 2, near / 20);

  source.object().SetPosition({20, 0, 0});
  const Vec2 farRight = Hear(2000);
  EXPECT_GT(farRight.y, farRight.x * 3);
  EXPECT_LT(farRight.y, near / 10);
}

TEST_F(AudioTest, TheListenersFiltersMuffleAndDistortWhileEnabled) {
  const float open = Hear(1000).x;
  auto& lowPass = ears.Add<AudioLowPassFilter>();
  lowPass.cutoffFrequency = 250;
  EXPECT_LT(Hear(1000).x, open / 10);

  lowPass.SetEnabled(false);
  // A pure 1000 Hz tone has next to nothing at 3000; distortion adds that overtone.
  EXPECT_LT(Hear(3000).x, open / 200);
  ears.Add<AudioDistortionFilter>().level = 0.7f;
  EXPECT_GT(Hear(3000).x, open / 20);
}

TEST_F(AudioTest, PlayingFollowsTheClockWithNoDevice) {
  source.playOnEnable = false;
  source.pitch = 2;
  // At pitch 2 the one-second clip lasts 0.5 s: still heard at 0.45, over by 0.55.
  source.PlayOneShot(Tone(500, 1));
  engine.Run(0.45f);
  EXPECT_TRUE(source.IsPlaying());
  engine.Run(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace boleia
