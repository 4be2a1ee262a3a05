// The proving ground's pits, control tower and gantry. The straight leaves between them along -z.
#pragma once

#include "art/scenery/masonry.h"

namespace boleia::scenery {

Model MakePaddock(Lettering& lettering);

}  // namespace boleia::scenery
