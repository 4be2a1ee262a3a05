/*
 * Makes and reshapes closed outlines, cuts them into triangles and stands them in space. The last
 * point joins the first without being repeated, and ForEachCorner supplies that wrap to the
 * functions that need neighbours. Turn gives the side on which a point lies, and the sign of
 * SignedArea tells which way an outline runs, so that Inset and Triangulate can take either
 * direction.
 */
#include "art/kit/outline.h"

#include <numeric>

namespace boleia {
namespace {

// Twice the signed area of the triangle: positive when a, b, c run from the x axis towards the y
// axis, zero when they are in line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

template <class Visitor>
void ForEachCorner(const Outline& outline, Visitor&& visit) {
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    // Adding count before taking 1 keeps the unsigned index from wrapping below zero at the first
    // corner.
    visit(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
  }
}

// `at` counts within `left`, whose entries index the outline. An ear bulges outwards and holds no
// other remaining corner, not even on its border. Points equal to one of its own three are passed
// over, so a repeated point does not block it.
bool IsEar(const Outline& outline, const std::vector<uint32_t>& left, size_t at, float way) {
  const size_t count = left.size();
  const Vec2 a = outline[left[(at + count - 1) % count]], b = outline[left[at]],
             c = outline[left[(at + 1) % count]];
  if (Turn(a, b, c) * way <= 0) return false;
  return std::none_of(left.begin(), left.end(), [&](uint32_t index) {
    const Vec2 p = outline[index];
    return p != a && p != b && p != c && Turn(a, b, p) * way >= 0 && Turn(b, c, p) * way >= 0 &&
           Turn(c, a, p) * way >= 0;
  });
}

}  // namespace

Outline Rectangle(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

Outline Ellipse(Vec2 centre, Vec2 radii, int sides) {
  // Half a step round, so that four sides make an upright square.
  const float start = 180.0f / sides;
  Outline outline = Arc({}, 1, start, start + 360, sides);
  // A full turn ends where it began, and that repeated point would make an edge of no length.
  outline.pop_back();
  for (Vec2& point : outline) point = centre + point * radii;
  return outline;
}

Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
  Outline arc;
  for (int i = 0; i <= steps; ++i) {
    const float angle = Radians(fromDegrees + (toDegrees - fromDegrees) * i / steps);
    arc.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return arc;
}

Outline Rounded(const Outline& outline, float radius, int steps) {
  Outline rounded;
  ForEachCorner(outline, [&](Vec2 before, Vec2 corner, Vec2 after) {
    const auto towards = [&](Vec2 end) {
      // Stopping at 0.49 of an edge keeps the curves from its two ends apart. On an edge of 10, a
      // radius of 3 starts 3 from the corner, and a radius of 8 only 4.9.
      return Lerp(corner, end, std::min(Ratio(radius, Distance(corner, end)), 0.49f));
    };
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      // A quadratic curve that leaves along one edge and arrives along the other, with the corner
      // itself as its control point.
      rounded.push_back(Lerp(Lerp(towards(before), corner, t), Lerp(corner, towards(after), t), t));
    }
  });
  return rounded;
}

Outline Inset(const Outline& outline, float distance) {
  constexpr float kSharpestMitre = 0.3f;
  const float inwards = distance * Sign(SignedArea(outline));
  Outline inset;
  ForEachCorner(outline, [&](Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = Normalized(corner - before), out = Normalized(after - corner);
    // Dividing by 1 + cos of the turn moves both edges by the full distance: a right angle gives
    // (1, 1), a straight run the plain direction. The lower limit holds a spike's corner to about
    // 2.6 times the distance.
    const Vec2 mitre = (in + out) / std::max(1 + Dot(in, out), kSharpestMitre);
    inset.push_back(corner + Vec2(-mitre.y, mitre.x) * inwards);
  });
  return inset;
}

float SignedArea(const Outline& outline) {
  float area = 0;
  // Fans out from the first point; where the outline is concave, triangles of opposite sign cancel
  // the excess. An empty outline never reaches outline[0].
  ForEachCorner(outline, [&](Vec2, Vec2 a, Vec2 b) { area += Turn(outline[0], a, b) / 2; });
  return area;
}

std::vector<uint32_t> Triangulate(const Outline& outline) {
  const float way = Sign(SignedArea(outline));
  std::vector<uint32_t> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  for (size_t at = 0; left.size() >= 3;) {
    const size_t count = left.size();
    // An outline that crosses itself may have no ear: then any corner will do.
    for (size_t tries = 0; tries < count && !IsEar(outline, left, at % count, way); ++tries) ++at;
    at %= count;
    triangles.insert(triangles.end(),
                     {left[(at + count - 1) % count], left[at], left[(at + 1) % count]});
    // The next corner slides into the gap and the increment steps past it, which spreads the cuts
    // round the outline instead of fanning them from one place.
    left.erase(left.begin() + static_cast<ptrdiff_t>(at++));
  }
  return triangles;
}

// A positive outline runs anticlockwise as seen from -x here, and from -y in AtY, but from +z in
// AtZ.
Path AtX(const Outline& outline, float x) {
  Path path;
  for (Vec2 point : outline) path.push_back({x, point.y, point.x});
  return path;
}

Path AtY(const Outline& outline, float y) {
  Path path;
  for (Vec2 point : outline) path.push_back(Raised(point, y));
  return path;
}

Path AtZ(const Outline& outline, float z) {
  Path path;
  for (Vec2 point : outline) path.push_back({point, z});
  return path;
}

}  // namespace boleia
