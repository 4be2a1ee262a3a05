/*
 * Cuts or copies the part of a mesh that falls within a flat convex shape. Cut and Print go
 * through the mesh triangle by triangle: Takes picks the faces, Clip trims them against the
 * shape's edges, and AddFan writes the resulting polygons back as triangles. PointOn uses the same
 * projections to find a single place on the surface. Output polygons get their own vertices, so
 * neighbouring ones no longer share any.
 */
#include "art/kit/stencil.h"

#include <array>
#include <tuple>

namespace boleia {
namespace {

using Corners = std::vector<Vertex>;

Vec2 Projected(Vec3 p, Projection projection) {
  if (projection == Projection::Plan) return Flat(p);
  const bool endOn = projection == Projection::Front || projection == Projection::Back;
  return {endOn ? p.x : p.z, p.y};
}

Vec3 TowardsViewer(Projection projection) {
  // Indexed by the value of Projection, so the order must follow the enum.
  constexpr std::array kDirections{kForward, Vec3(0, 0, -1), kRight, kRight, kUp};
  return kDirections[static_cast<size_t>(projection)];
}

float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Points to the side given by the winding, and its length is twice the area of the triangle.
Vec3 AreaNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
  return Cross(b.position - a.position, c.position - a.position);
}

// `index` is the place of the first of three indices. The corners are copies, so clipping them
// leaves the mesh alone.
Corners TriangleAt(const MeshData& mesh, size_t index) {
  const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[index + n]]; };
  return {corner(0), corner(1), corner(2)};
}

bool Takes(const Corners& triangle, Projection projection) {
  constexpr float kGrazing = 0.08f;
  if (projection == Projection::Through || projection == Projection::Plan) return true;
  // Judged by the true face and not by the vertex normals, which may be smoothed. The limit of
  // 0.08 drops faces turned more than about 85 degrees from the viewer, where a shape would smear
  // out. A triangle without area gives NaN here, which fails the comparison.
  const float facing = Dot(glm::normalize(AreaNormal(triangle[0], triangle[1], triangle[2])),
                           TowardsViewer(projection));
  return (projection == Projection::Sides ? std::abs(facing) : facing) > kGrazing;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  // Blending two unit normals shortens them, hence the normalizing.
  return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)),
          Lerp(a.uv, b.uv, t), Lerp(a.color.ToColor(), b.color.ToColor(), t)};
}

// Leaves the part within the shape in `polygon`, and returns the offcuts.
std::vector<Corners> Clip(Corners& polygon, Projection projection, const Outline& shape) {
  const float way = Sign(SignedArea(shape));
  std::vector<Corners> offcuts;
  // Each edge acts as an endless line and splits what is left, which is why the shape has to be
  // convex. An empty polygon passes straight through without offcuts.
  for (size_t edge = 0; edge < shape.size() && !polygon.empty(); ++edge) {
    const Vec2 from = shape[edge], along = shape[(edge + 1) % shape.size()] - from;
    const auto depth = [&](const Vertex& v) {
      // Positive on the inner side whichever way the shape runs. It is scaled by the length of the
      // edge, which cancels out in the ratio below.
      return way * Wedge(along, Projected(v.position, projection) - from);
    };
    Corners inside, outside;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
      const float here = depth(a), next = depth(b);
      (here >= 0 ? inside : outside).push_back(a);
      if ((here >= 0) == (next >= 0)) continue;
      // Depths of 3 and -1 put the crossing at 3 / 4 of the way. The signs differ here, so the
      // divisor is not zero, and both sides receive the same vertex, so no crack opens between
      // them.
      inside.push_back(Between(a, b, here / (here - next)));
      outside.push_back(inside.back());
    }
    polygon = std::move(inside);
    if (!outside.empty()) offcuts.push_back(std::move(outside));
  }
  return offcuts;
}

// False if the polygon is too small to see.
bool AddFan(MeshData& mesh, const Corners& polygon) {
  constexpr float kSliver = 1e-6f;
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  const size_t before = mesh.indices.size();
  for (uint32_t i = 2; i < polygon.size(); ++i) {
    if (Length(AreaNormal(polygon[0], polygon[i - 1], polygon[i])) < kSliver) continue;
    // These indices point at vertices that are appended only after the loop, once at least one
    // triangle has proved large enough. A polygon of fewer than three points adds nothing.
    mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
  if (mesh.indices.size() == before) return false;
  mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
  return true;
}

}  // namespace

MeshData Cut(MeshData& sheet, Projection projection, const Outline& shape) {
  MeshData piece, rest;
  for (size_t i = 0; i < sheet.indices.size(); i += 3) {
    const Corners triangle = TriangleAt(sheet, i);
    Corners inside = Takes(triangle, projection) ? triangle : Corners();
    const std::vector<Corners> offcuts = Clip(inside, projection, shape);
    if (AddFan(piece, inside)) {
      for (const Corners& offcut : offcuts) AddFan(rest, offcut);
    } else {
      // Covers faces not taken, misses and slivers: the whole triangle is kept, so the offcuts
      // made on the way do not split it for nothing.
      AddFan(rest, triangle);
    }
  }
  sheet = std::move(rest);
  return piece;
}

MeshData Print(const MeshData& sheet, Projection projection, const Outline& shape, Color color,
               float lift) {
  MeshData print;
  for (size_t i = 0; i < sheet.indices.size(); i += 3) {
    Corners inside = TriangleAt(sheet, i);
    if (!Takes(inside, projection)) continue;
    Clip(inside, projection, shape);
    AddFan(print, inside);
  }
  for (Vertex& vertex : print.vertices) {
    // The lift keeps the print from lying in the same plane as the sheet, where the two would
    // flicker.
    vertex.position += vertex.normal * lift;
    vertex.color = color;
  }
  return print;
}

// A point that misses the sheet lands on the nearest edge.
Vec3 PointOn(const MeshData& sheet, Projection projection, Vec2 point) {
  const Vec3 viewer = TowardsViewer(projection);
  Vec3 best(0);
  float bestScore = -kInfinity;
  for (size_t i = 0; i < sheet.indices.size(); i += 3) {
    const Corners triangle = TriangleAt(sheet, i);
    std::array<Vec2, 3> to;
    for (size_t n = 0; n < 3; ++n) to[n] = Projected(triangle[n].position, projection) - point;
    // Each weight is the area opposite its corner. Dividing by their sum also cancels the sign of
    // the winding.
    Vec3 weights(Wedge(to[1], to[2]), Wedge(to[2], to[0]), Wedge(to[0], to[1]));
    const float area = weights.x + weights.y + weights.z;
    if (std::abs(area) < 1e-6f) continue;
    // For a point outside, negative weights are cut to zero and the rest scaled up again: (1.2,
    // -0.2, 0) becomes (1, 0, 0), the first corner.
    weights = glm::max(weights / area, 0.0f);
    weights /= weights.x + weights.y + weights.z;
    const Vec3 at = triangle[0].position * weights.x + triangle[1].position * weights.y +
                    triangle[2].position * weights.z;
    constexpr float kMissPenalty = 1000;
    // A miss of 0.01 costs as much as 10 units of depth, so triangles under the point win, and
    // among those the one nearest the viewer. A sheet without usable triangles gives the origin.
    const float score = Dot(at, viewer) - kMissPenalty * Distance(Projected(at, projection), point);
    if (score > bestScore) std::tie(best, bestScore) = std::pair(at, score);
  }
  return best;
}

}  // namespace boleia
