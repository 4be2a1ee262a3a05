// The road graph of the route guidance: as it is laid out, as it is stored and as it is searched.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

// Costs stop at the ends of an int instead of wrapping round.
constexpr int SaturatedCost(int64_t cost) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(cost, Limits::min(), Limits::max()));
}

// A node on a child of the guidance object, for GPS::LoadGPSData to bake.
class PointEdit : public Component {
 public:
  Ref<PointEdit> origin;
  std::vector<Ref<PointEdit>> neighbours;
  Vec3 position{0};
  int weight = 0;
  int index = 0;  // among its siblings
};

struct Point {
  int origin = 0;
  std::vector<int> neighbours;  // one-way links, as indices into GPS::points
  Vec3 position{0};
  int weight = 0;  // puts the node off in a search, but is no part of a route's cost
};

struct Ponto {
  Ponto* origem = nullptr;  // the one before it on the best path so far
  std::vector<Ponto*> Destinos;
  Vec3 posicao{0};
  int peso = 0;
  int gCost = 0;  // from the start
  int hCost = 0;  // estimate to the destination
  bool closed = false;

  int fCost() const { return SaturatedCost(int64_t{gCost} + hCost + peso); }
};

}  // namespace boleia
