// The sound device, fed from the mixer for as long as this lives.
#pragma once

#include <cstdint>

namespace boleia {

class Mixer;

class Speaker {
 public:
  // Throws std::runtime_error if there is no device.
  explicit Speaker(Mixer& mixer);
  Speaker(const Speaker&) = delete;
  ~Speaker();

 private:
  uint32_t device_ = 0;
};

}  // namespace boleia
