// The builder's solids, each a loft.
#include "art/kit/mesh_builder.h"

namespace boleia {
namespace {

// The section lies in the pose's xy plane, so it is drawn square to the pose's z axis.
Path Placed(const Outline& section, const Pose& pose) {
  Path ring;
  for (Vec2 point : section) ring.push_back(pose * Vec3(point, 0));
  return ring;
}

Quat Along(Vec3 line) {
  const Vec3 direction = Normalized(line);
  // Within about 2.6 degrees of vertical, kUp is too close to the line to fix a roll, so kForward
  // takes its place. The line must have a length.
  return LookRotation(direction, std::abs(direction.y) > 0.999f ? kForward : kUp);
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size, float bevel) {
  return Span(centre - size / 2.0f, centre + size / 2.0f, bevel);
}

MeshBuilder& MeshBuilder::Span(Vec3 corner, Vec3 opposite, float bevel) {
  const Vec3 min = glm::min(corner, opposite), max = glm::max(corner, opposite), size = max - min;
  const Outline plan = Rectangle(Flat(min), Flat(max));
  if (bevel <= 0) return ExtrudeY(plan, min.y, max.y);
  // At most 45% of any side goes to a bevel, so the two edges never meet: a board 0.1 thick with a
  // bevel of 0.05 gets 0.045.
  bevel = std::min({bevel, size.x * 0.45f, size.y * 0.45f, size.z * 0.45f});
  const Outline waist = Rounded(plan, bevel, 1);
  Outline end;
  // Rounding in one step turns each corner of the waist into two points, so each corner of the end
  // is doubled to match, as a loft needs rings of equal length. The triangles this flattens are
  // dropped by the shell.
  for (Vec2 point : Inset(plan, bevel)) end.insert(end.end(), 2, point);
  return Loft(
      {AtY(end, min.y), AtY(waist, min.y + bevel), AtY(waist, max.y - bevel), AtY(end, max.y)});
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
  // The scope sits halfway along the line with z towards `to`, so the length becomes the box's z
  // size.
  const Scope along = At(Pose{(from + to) / 2.0f, Along(to - from)});
  return Box({}, {section, Distance(from, to)}, bevel);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, Ends ends) {
  return Cone(from, to, radius, radius, sides, ends);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides,
                               Ends ends) {
  const Quat facing = Along(to - from);
  // A radius of 0 gathers a ring in one point, which makes a tip.
  return Loft({Placed(Ellipse({}, Vec2(fromRadius), sides), {from, facing}),
               Placed(Ellipse({}, Vec2(toRadius), sides), {to, facing})},
              ends);
}

MeshBuilder& MeshBuilder::Tube(const Path& path, float radius, int sides, Ends ends) {
  return Sweep(path, Ellipse({}, Vec2(radius), sides), ends);
}

MeshBuilder& MeshBuilder::Sweep(const Path& path, const Outline& section, Ends ends) {
  // A path needs at least two points, and `at` throws if there are fewer.
  Quat facing = Along(path.at(1) - path[0]);
  std::vector<Path> rings;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 in = facing * kForward;
    const Vec3 out = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : in;
    // Each ring lies in the plane that halves its bend, so the section keeps its size.
    const Vec3 mitre = in + out;
    Path& ring = rings.emplace_back(Placed(section, {path[i], facing}));
    // Slides each point along the incoming direction onto the mitre plane. Where a path turns from
    // +z to +x, a point 0.1 to the right moves back by 0.1, on the inside of the bend. At both
    // ends `out` equals `in`, so the ring stays square.
    for (Vec3& point : ring) point -= in * Ratio(Dot(point - path[i], mitre), Dot(in, mitre));
    // Turning by the bend alone carries the section's roll on from one ring to the next.
    facing = FromToRotation(in, out) * facing;
  }
  return Loft(rings, ends);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides) {
  return Ellipsoid(centre, Vec3(radius), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
  Outline profile = Arc({}, 1, -90, 90, std::max(2, (sides + 1) / 2));
  // The cosine of 90 degrees comes out slightly off 0. Exact zeros make the points of each pole
  // coincide, so the shell can drop the empty triangles there.
  profile.front().x = profile.back().x = 0;
  // A unit sphere is stretched by the scope, so its creases are judged while it is still round.
  const Scope stretched = At(centre, {}, radii);
  return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float from, float to, float bevel,
                                  Path (*stand)(const Outline&, float)) {
  if (bevel <= 0) return Loft({stand(outline, from), stand(outline, to)});
  const Outline end = Inset(outline, bevel);
  // The sign lets `from` lie above `to`: from 1 to 0 with a bevel of 0.1, the rings stand at 1,
  // 0.9, 0.1 and 0. Half the length is the limit, so the rings never pass each other.
  const float step = std::min(bevel, std::abs(to - from) / 2) * Sign(to - from);
  return Loft(
      {stand(end, from), stand(outline, from + step), stand(outline, to - step), stand(end, to)});
}

MeshBuilder& MeshBuilder::ExtrudeX(const Outline& outline, float from, float to, float bevel) {
  return Extrude(outline, from, to, bevel, AtX);
}

MeshBuilder& MeshBuilder::ExtrudeY(const Outline& outline, float from, float to, float bevel) {
  return Extrude(outline, from, to, bevel, AtY);
}

MeshBuilder& MeshBuilder::ExtrudeZ(const Outline& outline, float from, float to, float bevel) {
  return Extrude(outline, from, to, bevel, AtZ);
}

}  // namespace boleia
