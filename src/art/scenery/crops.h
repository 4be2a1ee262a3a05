// Square patches of a crop, in rows along z, to be laid side by side over a field.
#pragma once

#include "art/scenery/model.h"

namespace boleia::scenery {

inline constexpr float kPatchSize = 12;

enum class Crop { Cane, Coffee, Soy };

Model MakeCrop(Crop crop, uint64_t seed);

}  // namespace boleia::scenery
