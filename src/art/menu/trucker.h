// The player's driver, standing with folded arms: on y = 0, facing +z.
#pragma once

#include "engine/core/mesh_data.h"

namespace boleia {

enum class Trucker { Man, Woman };

MeshData MakeTrucker(Trucker who);

}  // namespace boleia
