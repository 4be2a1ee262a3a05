// The sounds that vehicles share, by name: brakes, signals, crashes, wind and tyres.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace boleia {

struct NamedSound {
  std::string_view name;
  Clip (*make)();
};

const std::vector<NamedSound>& VehicleNoises();

}  // namespace boleia
