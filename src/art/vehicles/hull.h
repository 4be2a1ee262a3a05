// The rounded shells that cabs, bonnets and wings are made of: level rings, stacked.
#pragma once

#include "art/kit/outline.h"
#include "art/vehicles/design.h"
#include "engine/core/mesh_data.h"

namespace boleia {

struct Hull {
  struct Level {
    float y, front, back, half;
  };

  std::vector<Level> levels;  // from the bottom
  float corner = 0, rearCorner = 0, bow = 0;
  int steps = 3;  // edges to a quarter circle

  // Rounds the top off, up to a height, drawing in the front, back and sides by so much.
  void Dome(float top, float front, float back, float side);
  MeshData Build(Color color) const;
};

// With its bonnet, where that is as wide as the cab.
Hull CabHull(const Cab& cab, int steps = 3);
// A narrow bonnet and the wings beside it; empty if the cab has none.
MeshData NarrowBonnet(const Cab& cab, Color color, int steps = 3);

// Openings, as shapes to project on the hull.
Outline WindscreenShape(const Cab& cab);
Outline RearWindowShape(const Cab& cab);
std::vector<Outline> SideWindowShapes(const Cab& cab);  // the door's first
// The line of a wheel arch, as (z, y), from front to back.
Outline ArchShape(float z, float wheelRadius, float bottom, bool round);

}  // namespace boleia
