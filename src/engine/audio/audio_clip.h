// A mono sound in memory.
#pragma once

#include <memory>
#include <vector>

namespace boleia {

struct AudioClip {
  std::vector<float> samples;  // -1..1
  int sampleRate = 44100;

  float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
};

using Clip = std::shared_ptr<const AudioClip>;

}  // namespace boleia
