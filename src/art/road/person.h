// Townspeople, a little larger in the head than life. They stand on y = 0 and face +z.
#pragma once

#include "engine/core/mesh_data.h"

namespace boleia {

inline constexpr float kPersonEyeHeight = 1.6f;

// Each `look` is somebody else. `stride` is 1 with the left foot right forward and -1 for the
// other.
MeshData MakePerson(int look, float stride = 0);
MeshData MakeWavingPerson(int look);

}  // namespace boleia
