/*
 * Builds signs that carry text or icons. Each function draws posts and boards into a Draft, has
 * the caller's Lettering write on it, and takes the Model. Writing sits slightly in front of its
 * board so that the two don't share a depth. Signs read from both sides are drawn by repeating the
 * face in a frame turned by 180 degrees.
 */
#include "art/scenery/signage.h"

#include <string>

#include "art/kit/palette.h"
#include "art/scenery/lettering.h"

namespace boleia::scenery {
namespace {

using palette::kIron;
using palette::kSteel;
using palette::kWhitewash;
using palette::kWood;

constexpr float kSignReach = 260;

// A shape on one post, grey behind.
void Plate(Draft& d, const Outline& outline, Color rim, Color face) {
  // The post stands 0.08 behind with a radius of 0.06, so it stays clear of the plate at z = 0.
  Post(d, {0, 2.9f, -0.08f}, 0.06f, kSteel);
  d.body.Paint(kSteel).Polygon(AtZ(outline, 0), -kForward);
  d.body.Paint(rim).Polygon(AtZ(outline, 0), kForward);
  d.trim.Paint(face).Polygon(AtZ(Inset(outline, 0.11f), kSkin / 2), kForward);
  // Leaves the letters' colour set; the speed and warning signs write straight after without
  // choosing one.
  d.letters.Paint(palette::kRubber);
}

}  // namespace

Model MakeRoadSign(Lettering& lettering, const std::vector<Legend>& rows, Vec2 row,
                   float clearance) {
  constexpr float kBorder = 0.09f;
  Draft d;
  // Borders lie between rows, so there is one fewer than rows. Three rows of 0.5 give 0.59 * 3 -
  // 0.09 = 1.68. At least one row is expected.
  const Vec2 size(row.x, (row.y + kBorder) * rows.size() - kBorder);
  const Vec3 centre = kUp * (clearance + size.y / 2);
  for (float x : Spaced(size.x * 1.3f, size.x > 2 ? 2 : 1)) {
    Post(d, {x, centre.y, -0.14f}, 0.05f + size.x * 0.012f, kSteel);
  }
  // The white panel is a border wider on each side and shows between the rows as dividing lines.
  Panel(d.body.Paint(kWhite), centre, size + 2 * kBorder);
  {
    const auto back = d.At({0, 0, -0.02f}, 180);
    Panel(d.body.Paint(kSteel), centre, size + 2 * kBorder);
  }
  // Begins at the centre of the top row and steps down. In the example above, the rows lie 0.59, 0
  // and -0.59 from the centre.
  Vec3 next = centre + kUp * ((size.y - row.y) / 2);
  for (const Legend& legend : rows) {
    Signboard(d, lettering, legend, next, row);
    next.y -= row.y + kBorder;
  }
  return d.Take(kSignReach, 1.5f);
}

Model MakeSpeedSign(Lettering& lettering, int kmh) {
  Draft d;
  Plate(d, Ellipse({0, 2.7f}, Vec2(0.7f), 12), kSignalRed, kWhite);
  lettering.Write(d.letters, std::to_string(kmh), {0, 2.7f, kSkin}, {0.85f, 0.85f});
  return d.Take(kTrimReach);
}

Model MakeWarningSign(Lettering& lettering, std::string_view icon) {
  Draft d;
  Plate(d, Ellipse({0, 2.7f}, Vec2(0.95f), 4), kSignalYellow * 0.9f, kSignalYellow);
  lettering.Icon(d.letters, icon, {0, 2.7f, kSkin}, 0.95f);
  return d.Take(kTrimReach);
}

Model MakeBillboard(Lettering& lettering, const Legend& legend, std::string_view slogan) {
  Draft d;
  for (float x : {-4.0f, 4.0f}) {
    Post(d, {x, 4, 0}, 0.25f, kIron);
    d.Solid({x, 2, 0}, {0.5f, 4, 0.5f});
  }
  d.body.Paint(kWhitewash).Box(kUp * 6.3f, {12.4f, 5, 0.3f});
  for (float yaw : {0.0f, 180.0f}) {
    const auto side = d.At({}, yaw);
    // The name fills 5.4 to 8.6 and the slogan 4.0 to 5.4, so the two boards meet.
    Signboard(d, lettering, legend, {0, 7, 0.15f}, {12, 3.2f});
    Signboard(d, lettering, {slogan, {}, legend.ink, legend.board * 0.8f}, {0, 4.7f, 0.15f},
              {12, 1.4f});
  }
  return d.Take(kBuildingReach, 3);
}

Model MakeTotem(Lettering& lettering, const Legend& legend) {
  Draft d;
  for (float x : {-2.2f, 2.2f}) Post(d, {x, 4, 0}, 0.2f, kWhitewash);
  d.body.Paint(legend.board).Box(kUp * 5.0f, {6.4f, 2.6f, 0.4f});
  d.body.Paint(legend.ink).Cylinder({0, 7.5f, -0.25f}, {0, 7.5f, 0.25f}, 1.6f, 12);
  // A long name breaks at the space nearest its middle.
  std::string name(legend.text);
  // Takes the first space from two characters before the middle onwards. For "Casa das Laranjas"
  // the search starts at 6 and finds 8. In "Rio Transportes" it finds none, and npos loses to the
  // last space, at 3. Names under 4 characters wrap the start round, but the length test below
  // keeps that result unused.
  const size_t space = name.find(' ', name.size() / 2 - 2);
  if (name.size() > 11 && name.find(' ') != name.npos)
    name[std::min(space, name.rfind(' '))] = '\n';
  for (float yaw : {0.0f, 180.0f}) {
    const auto side = d.At({}, yaw);
    lettering.Write(d.letters.Paint(legend.ink), name, {0, 4.9f, 0.25f}, {5.8f, 2});
    // The icon takes the board's colour because its disc is painted in the ink's.
    lettering.Icon(d.letters.Paint(legend.board), legend.icon, {0, 7.5f, 0.3f}, 2.3f);
  }
  d.Solid(kUp * 2.0f, {4.8f, 4, 0.4f});
  return d.Take(kBuildingReach, 2);
}

Model MakeFarmGate(Lettering& lettering, const Legend& legend, float width) {
  constexpr float kBeam = 10.4f;
  Draft d;
  for (float x : {-width / 2, width / 2}) {
    Post(d, {x, kBeam, 0}, 0.42f, kWood * 0.8f, 6);
    // Scaling x leans each brace towards the middle, whichever side it is on.
    Rod(d.trim.Paint(kWood * 0.8f), {x, kBeam - 3, 0}, {x * 0.76f, kBeam, 0}, 0.24f, 4);
    Block(d.trim.Paint(kWhitewash), {x, -kFooting, 0}, {1.4f, kFooting + 2, 1.4f});
    // Just the posts are solid, which leaves the way through open.
    d.Solid({x, 2, 0}, {1.4f, 4, 1.4f});
  }
  d.body.Paint(kWood * 0.8f).Box(kUp * (kBeam - 0.2f), {width + 2, 0.5f, 0.6f});
  PitchedRoof(d, {width + 2, kBeam + 0.2f, 1.4f}, 0.55f, 0, palette::kRoofTile, kWood);
  for (float yaw : {0.0f, 180.0f}) {
    const auto side = d.At({}, yaw);
    // The board spans 8.2 to 10 m, so 8.2 is the height left to pass under. It stays 12 m wide
    // whatever the gate's width.
    Signboard(d, lettering, {legend.text, {}, kWood * 0.5f, kWhitewash}, kUp * (kBeam - 1.3f),
              {12, 1.8f});
  }
  return d.Take(kBuildingReach, 1.5f);
}

Model MakeNameWall(Lettering& lettering, std::string_view name, Color color) {
  Draft d;
  Block(d.body.Paint(kWhitewash), -kUp * kDeepFooting, {11, kDeepFooting + 2.9f, 0.7f});
  Block(d.body.Paint(palette::kRoofTile), kUp * 2.9f, {11.6f, 0.25f, 1.3f});
  for (float x : {-5.5f, 5.5f})
    Block(d.body.Paint(color), {x, -kDeepFooting, 0}, {1, kDeepFooting + 3.7f, 1.1f});
  // Written on the +z face alone, 0.05 in front of the wall.
  lettering.Write(d.letters.Paint(kIron), "Bem-vindo a", {0, 2.4f, 0.4f}, {6, 0.7f});
  lettering.Write(d.letters.Paint(color * 0.55f), name, {0, 1.35f, 0.4f}, {9.4f, 1.6f});
  d.Solid(kUp * 1.5f, {12, 3, 1});
  return d.Take(kSignReach, 1.5f);
}

}  // namespace boleia::scenery
