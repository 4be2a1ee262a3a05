// A road's surface as it is drawn: as few cross-sections as keep it smooth.
#pragma once

#include "map/roads.h"

namespace boleia::world {

struct Section {
  Vec3 centre;
  Vec3 right;
  float along = 0;

  Vec3 At(float offset, float height = 0) const { return centre + right * offset + kUp * height; }
};

using Sections = std::vector<Section>;

class Ribbon {
 public:
  // Keeps the sections close where the road widens for a toll plaza.
  explicit Ribbon(const Course& centre, const std::vector<float>& tolls = {});

  Section At(float along) const;
  // With those two as the first and the last.
  Sections Between(Span span) const;

 private:
  Sections sections_;
};

// Along the corner that follows an arm of a junction, with `right` pointing off the road and
// `along` 1 at the next arm and 0 at this one.
Sections CornerSections(const Junction& junction, size_t arm);

// In equal parts, each short enough to belong to one square of the map.
std::vector<Span> Parts(Span span);
inline Vec3 Middle(const Sections& sections) {
  return (sections.front().centre + sections.back().centre) / 2.0f;
}

}  // namespace boleia::world
