/*
 * Paints the wheel pixel by pixel from signed distances, working out only the right half and
 * mirroring it. The rim and the spokes are joined into one outline, which decides where the
 * picture is opaque. ShadeCentre and ShadeRim each colour the point as if their part covered it,
 * and the rim's coverage chooses between them. A pale edge surrounds the result.
 */
#include "art/controls/control_art.h"
#include "art/controls/distance.h"

namespace boleia {
namespace {

using namespace distance;

constexpr int kSide = 512;
// The rim reaches from 0.76 to 0.97, which with the edge's 0.012 still fits within the picture's
// 1.
constexpr float kRimRadius = 0.865f, kRimHalfWidth = 0.105f;
constexpr float kEdgeWidth = 0.012f;  // a pale line, so that it shows against a night road
constexpr Color kLeather = Color::Hex(0x3B414C), kPlastic = Color::Hex(0x2B303A);
constexpr Color kMetal = Color::Hex(0xC3CAD4), kAmber = Color::Hex(0xFFB020);
constexpr Color kEdge = Color::Hex(0x8E98A8);

// The picture turns, so its light comes from straight ahead: a part darkens towards its edge.
Color Rounded(Color color, float distance, float bevel) {
  // Brightness is 0.42 of the colour at the edge, about 1.01 halfway into the bevel, and 1.1 from
  // the bevel's full depth inwards.
  const float slope = 1 - Clamp01(-distance / bevel);
  return color * (0.42f + 0.68f * std::sqrt(1 - slope * slope));
}

// From here on, points are in the right half: the left is its mirror image.
float Spokes(Vec2 point) {
  // Both spokes end about 0.83 from the centre, inside the rim's band, so no gap shows between
  // them.
  const float upper = Line(point, {{0, 0.04f}, {0.82f, 0.12f}}) - 0.095f;
  const float lower = Line(point, {{0.14f, -0.2f}, {0.42f, -0.72f}}) - 0.06f;
  return Blend(Blend(upper, lower, 0.16f), RoundBox(point, {0.36f, 0.27f}, 0.2f), 0.12f);
}

Color ShadeRim(Vec2 point, float rim, float pixel) {
  // Degrees from the top of the wheel: 90 is the right side and 180 the bottom.
  const float bearing = YawOf(Raised(point, 0));
  const bool grip = bearing > 52 && bearing < 118;
  const Vec2 pore = glm::fract(point * 36.0f) - 0.5f;
  Color color = grip ? kLeather * (Length(pore) < 0.24f ? 0.55f : 0.85f) : kLeather;
  for (const float seam : {52.0f, 118.0f}) {
    // Turns degrees into a length so that Coverage can soften the seam's edges; each seam is 1.4
    // degrees wide.
    color = Lerp(color, kMetal, Coverage(Radians(std::abs(bearing - seam) - 0.7f), pixel));
  }
  // Mirrored, this makes a 7-degree mark at the top, which shows how far the wheel is turned.
  color = Lerp(color, kAmber, Coverage(Radians(bearing - 3.5f), pixel));
  return Rounded(color, rim, kRimHalfWidth);
}

Color ShadeCentre(Vec2 point, float spokes, float pixel) {
  Color color = Rounded(kPlastic, spokes, 0.05f);
  // Lays one part over what is already there, so the order of the calls below is the order of the
  // layers.
  const auto add = [&](float shape, Color paint, float bevel) {
    color = Lerp(color, Rounded(paint, shape, bevel), Coverage(shape, pixel));
  };
  add(Line(point, {{0.24f, -0.385f}, {0.385f, -0.655f}}) - 0.02f, kMetal, 0.02f);
  for (const float x : {0.49f, 0.63f}) {
    add(RoundBox(point - Vec2(x, 0.04f + x / 10), {0.056f, 0.046f}, 0.025f), kEdge, 0.02f);
  }
  const float pad = RoundBox(point + Vec2(0, 0.01f), {0.33f, 0.24f}, 0.17f);
  // The pad's shape grown by 0.014 and painted first, so that it shows as a thin metal border
  // around the leather.
  add(pad - 0.014f, kMetal, 0.01f);
  add(pad, kLeather, 0.1f);
  // The badge: a road running to the horizon.
  add(Disc(point, 0.135f), kAmber, 0.02f);
  // With its mirror image, the two sides of a road that narrows upwards; the next two lines are
  // its centre dashes, smaller with distance.
  add(Line(point, {{0.022f, 0.068f}, {0.068f, -0.062f}}) - 0.015f, kPlastic, pixel);
  add(Line(point, {{0, -0.025f}, {0, -0.065f}}) - 0.011f, kPlastic, pixel);
  add(Line(point, {{0, 0.03f}, {0, 0.012f}}) - 0.007f, kPlastic, pixel);
  return color;
}

}  // namespace

Picture PaintSteeringWheel() {
  return Paint(kSide, [](Vec2 point, float pixel) {
    point.x = std::abs(point.x);
    const float rim = std::abs(Disc(point, kRimRadius)) - kRimHalfWidth;
    const float spokes = Spokes(point);
    const float whole = Blend(rim, spokes, 0.06f);
    // Beyond the last partly covered pixel only the edge is left. At one pixel out both this and
    // the final blend give the edge colour at 0.7 opacity, so no seam shows between them.
    if (whole > pixel) return kEdge.WithAlpha(Coverage(whole - kEdgeWidth, pixel) * 0.7f);
    const Color face =
        Lerp(ShadeCentre(point, whole, pixel), ShadeRim(point, rim, pixel), Coverage(rim, pixel));
    return Lerp(kEdge.WithAlpha(0.7f), face, Coverage(whole, pixel));
  });
}

}  // namespace boleia
