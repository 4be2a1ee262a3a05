/*
 * Draws each dashboard symbol from distances instead of from a stored image. For every pixel,
 * Strokes picks the symbol's function, which returns how far the point is from the nearest
 * stroke's middle; PaintDashSymbol takes off half the stroke's width and turns the rest into the
 * opacity of white. Points run from -1 to 1 on both axes, and strokes are joined by taking the
 * least distance.
 */
#include "art/controls/control_art.h"
#include "art/controls/distance.h"

namespace boleia {
namespace {

using namespace distance;

constexpr int kSide = 96;
// In units of half the picture's side: a whole stroke is 0.17 wide, or about 8 of the 96 pixels.
constexpr float kHalfStroke = 0.085f;

// Each gives the distance from the middle of its strokes.

float Headlamp(Vec2 point, float droop) {
  const Vec2 bowl = point - Vec2(0.2f, 0);
  // An ellipse cut off flat at x = 0.1; the absolute value leaves its outline instead of a filled
  // shape.
  float strokes = std::abs(std::max(Disc(bowl * Vec2(0.85f, 1), 0.58f), -bowl.x - 0.1f));
  for (const float y : {-0.42f, 0.0f, 0.42f}) {
    strokes = std::min(strokes, Line(point, {{-0.24f, y}, {-0.86f, y - droop}}));
  }
  return strokes;
}

float Triangle(Vec2 point, float size) {
  // Works at unit size, then multiplies the distance back by `size`, so that the large and the
  // small triangle get equally thick strokes. At size 1 the tip is at y = 0.8 and the base at
  // -0.7.
  point = (point + Vec2(0, 0.2f)) / size;
  return Line(point, {{0, 1}, {0.87f, -0.5f}, {-0.87f, -0.5f}, {0, 1}}) * size;
}

float Horn(Vec2 point) {
  // Half the bell's height, which widens towards the right. The bell is solid, negative inside,
  // unlike the coil, which is an outline.
  const float flare = 0.03f + 0.45f * std::pow(InverseLerp(-0.3f, 0.85f, point.x), 2.5f);
  const float bell = std::max(std::abs(point.y - 0.15f) - flare, std::abs(point.x) - 0.82f);
  const float coil = std::abs(RoundBox(point + Vec2(0.15f, 0.14f), {0.42f, 0.29f}, 0.29f));
  return std::min({bell, coil, Line(point, {{-0.86f, -0.02f}, {-0.86f, 0.32f}})});
}

float Handbrake(Vec2 point) {
  // Limiting the ring to within 0.48 of the middle height leaves two arcs, left and right.
  const float shoes = std::max(std::abs(Disc(point, 0.9f)), std::abs(point.y) - 0.48f);
  const float letter = Line(point, {{-0.14f, -0.3f},
                                    {-0.14f, 0.3f},
                                    {0.1f, 0.3f},
                                    {0.2f, 0.2f},
                                    {0.2f, 0.08f},
                                    {0.1f, -0.02f},
                                    {-0.14f, -0.02f}});
  // The added distance thins these strokes, from a half-width of 0.085 to 0.07.
  return std::min({shoes, std::abs(Disc(point, 0.62f)), letter}) + 0.015f;
}

float GearGate(Vec2 point) {
  // Folds four quarters into one, so half a crossbar and two half slots become three full slots
  // with a knob at each of their six ends.
  point = glm::abs(point);
  return std::min({Line(point, {{0, 0.6f}, {0, 0}, {0.66f, 0}, {0.66f, 0.6f}}),
                   Disc(point - Vec2(0, 0.62f), 0.1f), Disc(point - Vec2(0.66f, 0.62f), 0.1f)});
}

float RideHeight(Vec2 point) {
  const float spring = Line(point, {{-0.1f, 0.75f},
                                    {-0.8f, 0.75f},
                                    {-0.1f, 0.38f},
                                    {-0.8f, 0},
                                    {-0.1f, -0.38f},
                                    {-0.8f, -0.75f},
                                    {-0.1f, -0.75f}});
  // Mirrored about its own centre, so one shaft and one barb give an arrow with two full heads.
  const Vec2 arrows = glm::abs(point - Vec2(0.55f, 0));
  return std::min(spring, Line(arrows, {{0, 0}, {0, 0.75f}, {0.28f, 0.45f}}));
}

float Strokes(DashSymbol symbol, Vec2 point) {
  // clang-format off
  switch (symbol) {
    case DashSymbol::DippedBeam: return Headlamp(point, 0.22f);
    case DashSymbol::MainBeam:   return Headlamp(point, 0);
    case DashSymbol::Hazard:     return std::min(Triangle(point, 1), Triangle(point, 0.38f));
    case DashSymbol::Horn:       return Horn(point);
    case DashSymbol::Handbrake:  return Handbrake(point);
    case DashSymbol::GearGate:   return GearGate(point);
    case DashSymbol::RideHeight: return RideHeight(point);
  }
  // clang-format on
  return kInfinity;
}

}  // namespace

Picture PaintDashSymbol(DashSymbol symbol) {
  return Paint(kSide, [symbol](Vec2 point, float pixel) {
    return kWhite.WithAlpha(Coverage(Strokes(symbol, point) - kHalfStroke, pixel));
  });
}

}  // namespace boleia
