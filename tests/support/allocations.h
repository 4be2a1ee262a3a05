// Counts calls of operator new, for tests of code that must not allocate.
#pragma once

#include <cstddef>

namespace boleia {

// On this thread, since it began.
size_t AllocationCount();

}  // namespace boleia
