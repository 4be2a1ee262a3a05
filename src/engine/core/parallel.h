// Spreads independent pieces of work over the processor's cores, for loading.
#pragma once

#include <functional>

namespace boleia {

// Calls `work` once with each of 0..count-1, in no fixed order, and returns when all are done.
// `work` must not throw or touch the scene.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace boleia
