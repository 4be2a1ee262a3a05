// Sizes as they are written on a command line.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace boleia {

// "1280x720". Throws std::runtime_error for anything that is not a size a screen could have.
Size ParseSize(std::string_view text);

}  // namespace boleia
