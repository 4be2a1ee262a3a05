// Shapes projected onto a finished mesh: holes for windows, and prints that hug any curve.
#pragma once

#include "art/kit/outline.h"
#include "engine/core/mesh_data.h"

namespace boleia {

// Which faces a shape falls on, and what its two coordinates are.
enum class Projection {
  Front,    // (x, y), on faces that look along z
  Back,     // (x, y), on faces that look the other way
  Sides,    // (z, y), on both flanks
  Through,  // (z, y), on every face: a level band runs all the way round
  Plan,     // (x, z), on every face
};

// Takes what lies within a convex shape out of the sheet, and returns it.
MeshData Cut(MeshData& sheet, Projection projection, const Outline& shape);
// A copy of that part in one colour, lifted off the surface.
MeshData Print(const MeshData& sheet, Projection projection, const Outline& shape, Color color,
               float lift);
// Where a point falls on the sheet, nearest the viewer; for Sides, on the right flank.
Vec3 PointOn(const MeshData& sheet, Projection projection, Vec2 point);

}  // namespace boleia
