// What the running test has logged. A scene error that it does not take fails it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace boleia {

// The messages of one level since the test began, or since they were last taken.
std::vector<std::string> TakeLogged(LogLevel level);

}  // namespace boleia
