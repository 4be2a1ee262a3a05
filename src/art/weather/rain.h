// What rain looks like.
#pragma once

#include "engine/core/mesh_data.h"
#include "engine/core/picture.h"

namespace boleia {

// A hollow column of streaks about the y axis, the same every kRainPeriod metres of its height.
inline constexpr float kRainPeriod = 9;
MeshData MakeRainColumn();

// One of kDropFrames pictures of drops landing on glass and drying. It tiles.
inline constexpr int kDropFrames = 8;
Picture MakeDrops(int frame, int drops);

}  // namespace boleia
