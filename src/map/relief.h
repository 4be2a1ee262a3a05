// The land as nature left it: hills, the river's valley and the coast.
#pragma once

#include "engine/core/data.h"
#include "map/course.h"
#include "map/land.h"

namespace boleia {

struct Relief {
  uint32_t seed = 0;
  Grid<float> seaDistance;    // negative in the sea
  Grid<float> waterDistance;  // the same, counting the river too
  Grid<float> height;

  explicit Relief(const Data& landFile);

  // Eases the land round a plot to the plot's height.
  void Level(const Plot& plot, float reach);
};

}  // namespace boleia
