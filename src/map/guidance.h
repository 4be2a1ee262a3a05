// The roads as the route guidance wants them: a graph of evenly spaced points.
#pragma once

#include <vector>

#include "map/map.h"

namespace boleia {

struct GuidanceNode {
  Vec3 position{0};
  std::vector<int> neighbours;  // those it leads to
};

// Along the centre lines, and up each driveway to the middle of the yard. The spacing is even so
// that a search which adds up squared lengths still finds short routes. Near a toll plaza each way
// has nodes of its own, in the lane that pays, and leads only on.
std::vector<GuidanceNode> GuidanceGraph(const Map& map, float spacing = 20);

}  // namespace boleia
