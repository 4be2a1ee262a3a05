/*
 * Builds toll plazas, gantries, crossing signals, stops, kiosks, fountains and small barrier
 * meshes from boxes, rods and turned profiles. Larger pieces fill a Draft and hand it over with
 * Take, while the small meshes use a MeshBuilder of their own. What At returns is kept in a local
 * because its placement holds until that local goes out of scope, so scopes and drawing order
 * decide where a piece lands. A painted colour likewise stays in its builder until the next Paint.
 */
#include "art/road/fixtures.h"

#include <string>

#include "art/kit/palette.h"
#include "art/scenery/lettering.h"
#include "engine/core/random.h"

namespace boleia::scenery {
namespace {

using palette::kConcrete;
using palette::kIron;
using palette::kRubber;
using palette::kSteel;
using palette::kWhitewash;

constexpr Color kTeal = Color::Hex(0x0F7F86);

// A board for oncoming drivers.
void Notice(Draft& d, Lettering& lettering, const Legend& legend, Vec3 centre, Vec2 size) {
  // Signboard faces +z, so a half turn shows it to drivers who travel along +z. The placement also
  // makes centre the origin, hence the {} below.
  const auto turned = d.At(centre, 180);
  Signboard(d, lettering, legend, {}, size);
}

void LaneNotices(Draft& d, Lettering& lettering, const TollLayout& at, std::string_view price,
                 float y, float z) {
  // Boards centred on the two lanes keep 0.3 m between them: lanes 4 m apart get boards 3.7 m
  // wide, and from 5.7 m apart the cap of 5.4 applies. paidLane has to exceed freeLane by more
  // than 0.3, or the width is not positive.
  const Vec2 size(std::min(at.paidLane - at.freeLane - 0.3f, 5.4f), 1.7f);
  const std::string pay = "PAGUE AQUI\n" + std::string(price);
  Notice(d, lettering, {pay, "arrow-down-bold", kSignalGreen}, {at.paidLane, y, z}, size);
  Notice(d, lettering, {"SÓ COM TAG\nMULTA", "close-circle", kSignalRed}, {at.freeLane, y, z},
         size);
}

// A kerb with striped noses, and two of the roof's columns.
void Island(Draft& d, float x, float width) {
  constexpr float kHalf = 8;
  const auto there = d.At({x, 0, 0});
  const float w = width / 2;
  d.body.Paint(kConcrete).ExtrudeY(
      {{0, -kHalf - 3}, {w, -kHalf}, {w, kHalf}, {0, kHalf + 3}, {-w, kHalf}, {-w, -kHalf}}, 0,
      0.2f);
  d.Solid({0, 0.6f, 0}, {width - 0.2f, 1.2f, 2 * kHalf});
  for (float end : {-1.0f, 1.0f}) {
    // Four bands stack from the kerb's top at 0.2 up to 1.32, each 0.15 shorter along z than the
    // one below.
    for (int band = 0; band < 4; ++band) {
      Block(d.trim.Paint(band % 2 ? kRubber : kSignalYellow), {0, 0.2f + band * 0.28f, end * 7.4f},
            {width * 0.7f, 0.28f, 1.2f - band * 0.15f});
    }
    Rod(d.body.Paint(kWhitewash), {0, 0, end * 4.8f}, {0, kTollHeadroom, end * 4.8f}, 0.32f, 6);
  }
}

void Booth(Draft& d) {
  constexpr Vec3 kSize(1.8f, 3.3f, 3.4f);
  Walls(d, kSize, kWhitewash);
  Band(d, kSize, 0.2f, 1.2f, kTeal);
  EachWall(d, kSize, [&](int, float width) {
    Window(d, {0, 2.2f}, {width - 0.5f, 1.2f}, kIron, true);
  });
  d.body.Paint(kTeal).Box(kUp * (kSize.y + 0.1f), {kSize.x + 0.3f, 0.25f, kSize.z + 0.5f});
}

// Two posts and a truss between them.
void Gantry(Draft& d, float left, float right) {
  for (float x : {left, right}) {
    // The posts go 3 m down so that their feet stay buried where the ground falls away beside the
    // road.
    Rod(d.body.Paint(kSteel), {x, -3, 0}, {x, kGantryHeight + 0.6f, 0}, 0.2f, 6);
  }
  for (float y : {kGantryHeight - 0.4f, kGantryHeight + 0.4f}) {
    Rod(d.body, {left, y, 0}, {right, y, 0}, 0.09f, 4);
  }
  // About one brace a metre, stretched to fill the span: 10.9 m gives 10 braces of 1.09 m. A span
  // under 1 m gives none, and then the loop that divides by the count does not run.
  const int braces = static_cast<int>(right - left);
  for (int i = 0; i < braces; ++i) {
    // Even braces climb from the lower chord to the upper and odd ones descend, so each starts
    // where the last ended.
    const float rise = i % 2 ? 0.4f : -0.4f, step = (right - left) / braces;
    Rod(d.trim.Paint(kSteel), {left + i * step, kGantryHeight + rise, 0},
        {left + (i + 1) * step, kGantryHeight - rise, 0}, 0.05f);
  }
}

}  // namespace

Model MakeTollPlaza(Lettering& lettering, const TollLayout& at, std::string_view price) {
  Draft d;
  Island(d, at.booth, 2.2f);
  Island(d, at.edge - 0.3f, 1.2f);
  Island(d, 1, 1.2f);
  {
    // The inner block ends the booth's placement before the roof is drawn; otherwise the roof
    // would shift with the booth.
    const auto booth = d.At({at.booth, 0, -1});
    Booth(d);
  }
  const float wide = at.edge + 1.5f, top = kTollHeadroom + 1.2f;
  d.body.Paint(kTeal).Span({0, kTollHeadroom, -7}, {wide, top, 7});
  d.body.Paint(kWhitewash)
      .ExtrudeX({{-7.6f, top}, {-4, top + 0.9f}, {4, top + 0.9f}, {7.6f, top}}, 0, wide + 0.5f);
  d.trim.Paint(Lit(kWhitewash))
      .Span({0, kTollHeadroom - 0.15f, -7.1f}, {wide + 0.1f, kTollHeadroom + 0.1f, 7.1f});
  LaneNotices(d, lettering, at, price, kTollHeadroom + 0.3f, -7.7f);
  Notice(d, lettering, {"PEDÁGIO", "road-variant", kSignalYellow, kRubber},
         {at.booth, top + 1.5f, -5}, {9, 1.9f});
  for (float x : {at.freeLane, at.paidLane}) {
    d.Lamp({x, kTollHeadroom - 0.4f, 0}, 8);
    // Five bars across each lane, from z = -42 to -26, lifted 0.04 so that they do not flicker
    // against the road.
    for (float z = -42; z < -22; z += 4) Patch(d.fine.Paint(kWhitewash), {x, 0.04f, z}, {3, 0.35f});
  }
  return d.Take(kSkylineReach, 1.9f);
}

Model MakeTollGantry(Lettering& lettering, const TollLayout& at, std::string_view price) {
  Draft d;
  Gantry(d, 0.6f, at.edge + 1.5f);
  LaneNotices(d, lettering, at, price, kGantryHeight, -0.2f);
  return d.Take(kBuildingReach, 1.9f);
}

Model MakeSpeedCamera(Lettering& lettering, float halfWidth, int kmh) {
  Draft d;
  Gantry(d, -halfWidth - 1.5f, halfWidth + 1.5f);
  const std::string limit = std::to_string(kmh) + " km/h";
  // The second pass turns everything half round, so the other direction gets its own board and
  // camera over its side.
  for (float yaw : {0.0f, 180.0f}) {
    const auto way = d.At({}, yaw);
    Notice(d, lettering, {limit, "camera", kSignalYellow, kRubber},
           {halfWidth - 1.4f, kGantryHeight, -0.2f}, {4.6f, 1.4f});
    // This moves trim alone, which holds the whole camera. The tilt lowers the lens, which points
    // to -z, towards approaching cars.
    const auto camera = d.trim.At({halfWidth - 4.6f, kGantryHeight - 0.6f, -0.3f}, {-20, 0, 0});
    d.trim.Paint(kWhitewash).Box({}, {0.55f, 0.5f, 1.1f}, 0.06f);
    d.trim.Paint(kRubber).Cylinder({0, 0, -0.5f}, {0, 0, -0.7f}, 0.18f);
  }
  return d.Take(kBuildingReach, 1.9f);
}

Model MakeCrossingSignal(Lettering& lettering) {
  Draft d;
  Rod(d.body.Paint(kWhitewash), {0, -2, 0}, {0, 5, 0}, 0.1f, 6);
  for (float lean : {-32.0f, 32.0f}) {
    // The lean also shifts each plank 0.016 along z, one forward and one back, so their faces do
    // not coincide where they cross.
    const auto plank = d.body.At({0, 4.3f, -0.14f + lean * 0.0005f}, {0, 0, lean});
    d.body.Paint(kWhite).Box({}, {1.6f, 0.32f, 0.04f});
    d.body.Paint(kSignalRed).Mirrored([&] { d.body.Box({1, 0, 0}, {0.4f, 0.32f, 0.04f}); });
  }
  d.trim.Paint(kRubber).Box({0, kCrossingLamp.y, -0.15f}, {1.7f, 0.7f, 0.12f}, 0.05f);
  d.trim.Paint(0x5A1512).Mirrored(
      [&] { d.trim.Sphere(kCrossingLamp + kForward * 0.1f, 0.22f, 6); });
  Notice(d, lettering, {"PARE\nOLHE ESCUTE", "", kSignalYellow, kRubber}, {0, 2, -0.1f},
         {1.5f, 0.8f});
  return d.Take();
}

Model MakeBusShelter(Lettering& lettering) {
  Draft d;
  for (float x : {-2.0f, 2.0f})
    Rod(d.body.Paint(kIron), {x, -2, -0.4f}, {x, 2.6f, -0.4f}, 0.07f, 4);
  d.body.Paint(kConcrete).Span({-2.3f, -1.5f, -0.6f}, {2.3f, 0.02f, 1});
  d.body.Paint(kTeal).ExtrudeX({{-0.6f, 2.5f}, {-0.4f, 2.75f}, {1.1f, 2.9f}, {1.1f, 2.78f}}, -2.3f,
                               2.3f);
  d.trim.Paint(Lit(Color::Hex(0xBFE0E4))).Box({0, 1.6f, -0.42f}, {3.9f, 1.5f, 0.05f});
  Signboard(d, lettering, {"Viação\nBoa Viagem", "bus", kSignalYellow, kSignalBlue},
            {0, 1.6f, -0.39f}, {3.6f, 1.2f});
  d.trim.Paint(palette::kWood).Box({0, 0.5f, -0.15f}, {3.6f, 0.08f, 0.45f});
  Rod(d.trim.Paint(kSteel), {3, -2, 0.6f}, {3, 3.2f, 0.6f}, 0.05f, 4);
  for (float yaw : {-90.0f, 90.0f}) {
    const auto face = d.At({3, 3.2f, 0.6f}, yaw);
    Signboard(d, lettering, {"Ônibus", "bus"}, {}, {1.6f, 0.7f});
  }
  return d.Take(300);
}

Model MakeKiosk(Lettering& lettering) {
  Draft d;
  Walls(d, kKioskSize, palette::kPastels[7]);
  PitchedRoof(d, kKioskSize, 1.2f, 1, palette::kRoofTile, kWhitewash);
  d.trim.Paint(kZinc).Box({kKioskSize.x / 2 + 0.25f, 2.3f, 0}, {0.5f, 0.6f, 0.9f}, 0.04f);
  const auto front = d.At(kForward * (kKioskSize.z / 2));
  Door(d, 0, {1.3f, 2.1f}, Lit(kDoorway), kWhitewash);
  Window(d, {2.2f, 1.5f}, {1.7f, 1.1f}, kWhitewash, true);
  Signboard(d, lettering, {"Café da Estrada", "coffee", kSignalRed}, {0, 3.7f, 0.6f}, {5, 1});
  return d.Take();
}

Model MakeFountain() {
  Draft d;
  d.body.Paint(kWhitewash).Lathe({{2, 0}, {2, 0.6f}, {1.75f, 0.6f}, {1.75f, 0.45f}}, 10);
  d.body.Paint(0x58AEBE).Lathe({{1.75f, 0.45f}, {0, 0.45f}}, 10);
  d.body.Paint(kWhitewash).Lathe({{0.3f, 0.4f}, {0.18f, 1.5f}, {0.8f, 1.8f}, {0, 1.8f}}, 8);
  d.Solid(kUp * 0.5f, {3.2f, 1, 3.2f});
  return d.Take(kTrimReach);
}

MeshData MakeJet() {
  MeshBuilder m;
  // The profile leaves the pool at 0.45, the water level in MakeFountain, 1.3 from the axis and so
  // within its 1.75 rim.
  m.Lathe({{1.3f, 0.45f}, {1.15f, 1.3f}, {0.85f, 1.9f}, {0.25f, 2.5f}, {0, 2.2f}}, 10);
  return m.PlanarUv({}, {0.9f, 0, 0.9f}, kUp * 0.4f).Take();
}

MeshData MakeBoom(float length) {
  MeshBuilder m;
  // Whole stripes, stretched to fill the arm: 4 m gives 6 of 0.67 m, and under 0.6 m there are
  // none.
  const int stripes = static_cast<int>(std::abs(length) / 0.6f);
  for (int i = 0; i < stripes; ++i) {
    // For a positive length the first corner has the larger x, so this counts on Span taking
    // corners in either order.
    m.Paint(i % 2 ? kWhite : kSignalRed)
        .Span({-length * i / stripes, -0.1f, -0.05f}, {-length * (i + 1) / stripes, 0.1f, 0.05f});
  }
  return m.Paint(kIron).Box({Sign(length) * 0.3f, 0, 0}, {0.6f, 0.3f, 0.16f}).Take();
}

MeshData MakeBoomPost() {
  MeshBuilder m;
  return m.Paint(palette::kAmber)
      .Span({-0.25f, -1.5f, 0.1f}, {0.25f, kBoomHeight + 0.25f, 0.55f}, 0.05f)
      .Take();
}

MeshData MakeGateLeaf(Vec2 size, Color color) {
  MeshBuilder m;
  m.Paint(color).Span({0, 0.1f, -0.04f}, {size.x, size.y * 0.35f, 0.04f});
  m.Span({0, size.y - 0.12f, -0.05f}, {size.x, size.y, 0.05f});
  // A leaf 3 m wide gets 6 gaps of 0.5 m and 7 bars, one on each edge. The width must be at least
  // 0.45, since a count of zero would divide zero by zero.
  const int bars = static_cast<int>(size.x / 0.45f);
  for (int i = 0; i <= bars; ++i) {
    Rod(m, {size.x * i / bars, 0, 0}, {size.x * i / bars, size.y, 0}, 0.045f);
  }
  return m.Take();
}

MeshData MakeCone() {
  MeshBuilder m;
  m.Paint(0xF2681F).Lathe({{0.34f, 0}, {0.22f, 0.06f}, {0.15f, 0.36f}}, 6);
  m.Paint(kWhite).Lathe({{0.15f, 0.36f}, {0.1f, 0.56f}}, 6);
  return m.Paint(0xF2681F).Lathe({{0.1f, 0.56f}, {0, 0.85f}}, 6).Take();
}

MeshData MakeCrack() {
  MeshBuilder m;
  Random random(3);
  for (float angle = 0; angle < 360; angle += random.Range(20, 45)) {
    const Vec3 way = AngleAxis(angle, kForward) * kUp;
    const Vec3 bend = way * random.Range(0.04f, 0.09f);
    Rod(m, {}, bend, 0.0022f);
    // The outer end is measured from the centre, not from the bend, so a ray reaches 0.12 to 0.22
    // whatever its first part took.
    Rod(m, bend, AngleAxis(random.Range(-14, 14), kForward) * way * random.Range(0.12f, 0.22f),
        0.0014f);
    // A branch to the point 32 degrees round at the same distance, which makes a broken ring about
    // the centre.
    Rod(m, bend, AngleAxis(32, kForward) * bend, 0.0012f);
  }
  return m.Take();
}

}  // namespace boleia::scenery
