// The land as nature left it: hills, the river's valley and the coast.
#pragma once

#include "engine/core/data.h"
#include "map/course.h"
#include "map/land.h"

namespace boleia {

// [east, north], on the land or at most a little beyond its edge.
Vec2 ReadMapPoint(const Data& point);
std::vector<Vec2> ReadMapPoints(const Data& list);
// Through two or more of them.
Course ReadCourse(const Data& list, float spacing);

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
