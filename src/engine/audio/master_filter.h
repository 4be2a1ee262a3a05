// The distortion and low-pass over the whole mix. Switching either fades, so that nothing clicks.
#pragma once

#include <array>
#include <span>

namespace boleia {

class MasterFilter {
 public:
  struct Settings {
    float cutoff = 0;  // Hz; 0 lets everything through
    float resonance = 1;
    float distortion = 0;  // 0..1
  };

  // Interleaved stereo, in place.
  void Process(std::span<float> samples, const Settings& settings, int sampleRate);

 private:
  // One two-pole state-variable filter.
  struct Channel {
    float band = 0;
    float low = 0;
  };

  std::array<Channel, 2> channels_;
  Settings lowPass_{5000};  // the last that was on, for fading out
  float muffled_ = 0;
  float drive_ = 0;
};

}  // namespace boleia
