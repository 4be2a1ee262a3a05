// Closed shapes in a plane, for extruding and lofting. They may be concave and run either way.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace boleia {

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

Outline Rectangle(Vec2 min, Vec2 max);
Outline Ellipse(Vec2 centre, Vec2 radii, int sides);
// `steps` + 1 points; angles run from the x axis towards the y axis.
Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);
// Each corner becomes `steps` edges, starting `radius` before it.
Outline Rounded(const Outline& outline, float radius, int steps = 2);
// Every edge moved inwards, or outwards by a negative distance.
Outline Inset(const Outline& outline, float distance);
// Positive when the outline runs from the x axis towards the y axis.
float SignedArea(const Outline& outline);
// Three indices a triangle, each running the way the outline does.
std::vector<uint32_t> Triangulate(const Outline& outline);

// The outline stood in space: its points are (z, y) at an x, (x, z) at a y, or (x, y) at a z.
Path AtX(const Outline& outline, float x);
Path AtY(const Outline& outline, float y);
Path AtZ(const Outline& outline, float z);

}  // namespace boleia
