// A mono sound in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace boleia {

struct AudioClip {
  static constexpr float kFullScale = 32767;

  std::vector<int16_t> samples;  // to ±kFullScale: half of what floats take, here and in OpenAL
  int sampleRate = 44100;

  float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
};

using Clip = std::shared_ptr<const AudioClip>;

}  // namespace boleia
