/*
 * Assembles the menu's garage in one Draft: floor, steel frame and roof, loose equipment, then the
 * back wall and the front sign. Parts are modelled about their own origin, and the object returned
 * by At places them for as long as it lives. The scopes therefore decide what gets moved, and
 * these objects need a name, since a temporary would end at once.
 */
#include "art/menu/garage.h"

#include "art/kit/palette.h"
#include "art/scenery/equipment.h"
#include "art/workshop/furniture.h"

namespace boleia {
namespace {

using namespace scenery;

constexpr float kHalfWidth = 8;
// Along z: the first and last frames stand here, and the back wall closes the shed at kBack.
constexpr float kFront = 1, kBack = 10;
constexpr float kEaves = 5, kRidge = 6.6f;

void Floor(MeshBuilder& m) {
  Patch(m.Paint(0x5C6670), {0, 0.01f, (kFront + kBack) / 2}, {2 * kHalfWidth, kBack - kFront});
  // Raised 0.01 above the floor patch so that the two do not flicker. At 16 long, the lines run
  // out past the front of the shed.
  m.Paint(kSignalYellow * 0.9f).Mirrored([&] { Patch(m, {5.4f, 0.02f, 0}, {0.16f, 16}); });
}

void Frame(MeshBuilder& m) {
  m.Mirrored([&] {
    // Frames stand at z = 1, 4, 7 and 10. Only one half is described; Mirrored supplies the other.
    for (float z = kFront; z <= kBack; z += 3) {
      const Vec3 eave{kHalfWidth, kEaves, z}, ridge{0, kRidge, z}, tie{0, kEaves, z};
      m.Paint(kSignalBlue).Beam({kHalfWidth, 0, z}, eave, Vec2(0.28f));
      m.Beam(eave, ridge, Vec2(0.16f)).Beam(eave, tie, Vec2(0.12f));
      for (const float along : {0.25f, 0.5f, 0.75f}) {
        // The struts lean inwards: those from 0.25, 0.5 and 0.75 up the rafter meet the tie at
        // 0.5, 0.75 and 1, the last at the middle of the shed.
        m.Beam(Lerp(eave, ridge, along), Lerp(eave, tie, along + 0.25f), Vec2(0.07f));
      }
    }
    for (int sheet = 0; sheet < 11; ++sheet) {
      // Centres run from 0.5 to 10.5, one apart, so sheets one wide cover z = 0 to 11 without
      // gaps.
      const float z = kFront - 0.5f + sheet;
      m.Paint(palette::kRoofTile * (0.9f + 0.14f * (sheet % 2)))
          .Beam({kHalfWidth + 0.8f, kEaves, z}, {0, kRidge + 0.16f, z}, {1, 0.1f});
    }
  });
}

// In the plane z = 0, facing +z.
void BackWall(Draft& d, Lettering& lettering) {
  // Taken before the wall is added, so that the shading below starts with the wall and spares what
  // the body already holds.
  const MeshBuilder::Mark wall = d.body.Here();
  d.body.Paint(palette::kPastels[0] * 0.85f)
      .Polygon(AtZ({{-kHalfWidth, 0},
                    {-kHalfWidth, kEaves},
                    {0, kRidge},
                    {kHalfWidth, kEaves},
                    {kHalfWidth, 0}},
                   0),
               kForward)
      .Shade([](const Vertex& v) { return Lerp(1, 0.55f, v.position.y / kRidge); }, wall);
  Block(d.body.Paint(kSignalBlue), {0, 0, 0}, {2 * kHalfWidth, 1.2f, 0.06f});
  // The caller turns the wall by 180 degrees, so x is reversed in the garage: the windows end up
  // at 6, 3 and 0, the sign and the workbench at -4.4.
  for (const float x : {-6.0f, -3.0f, 0.0f}) Window(d, {x, 4.1f}, {2.2f, 0.9f}, kWhite, false);
  Signboard(d, lettering, {"ÓLEO E PNEUS", "oil", kSignalRed}, {4.4f, 3.9f, 0.02f}, {4.2f, 0.9f});
  const auto there = d.At({4.4f, 0, 0});
  Workbench(d, lettering);
}

void TrafficCone(MeshBuilder& m, Vec3 foot) {
  constexpr Color kOrange = Color::Hex(0xF0641E);
  const auto there = m.At(foot);
  m.Paint(palette::kRubber).Box(kUp * 0.02f, {0.42f, 0.04f, 0.42f});
  m.Paint(kOrange)
      .Lathe({{0.16f, 0}, {0.11f, 0.3f}})
      .Lathe({{0.08f, 0.46f}, {0.04f, 0.7f}, {0, 0.7f}});
  // The band repeats the end points of the two orange parts, radius 0.11 at 0.3 and 0.08 at 0.46,
  // and so closes the gap between them exactly.
  m.Paint(kWhite).Lathe({{0.11f, 0.3f}, {0.08f, 0.46f}});
}

void Clutter(Draft& d) {
  Random random;
  {
    const auto right = d.At({kHalfWidth, 0, 2.6f}, -120);
    TyreRack(d.body);
  }
  {
    const auto left = d.At({-kHalfWidth, 0, 6}, 90);
    PaintRack(d.body, random);
  }
  for (const Vec3 foot : {Vec3(4.4f, 0, -4.4f), Vec3(5.4f, 0, -2.6f)}) TrafficCone(d.body, foot);
  const auto corner = d.At({-6.4f, 0, 3}, 20);
  Drums(d, kSignalRed);
}

}  // namespace

Model MakeMenuGarage(Lettering& lettering) {
  Draft d;
  Floor(d.trim);
  Frame(d.body);
  Clutter(d);
  {
    const auto wall = d.At({0, 0, kBack}, 180);
    BackWall(d, lettering);
  }
  {
    // Puts the sign at z = -0.05, just ahead of the roof sheets, which begin at 0, and turns it to
    // face -z.
    const auto front = d.At({0, 0, kFront - 1.05f}, 180);
    Signboard(d, lettering, {"GARAGEM", "truck"}, {0, kEaves + 0.6f, 0}, {6, 1.2f});
  }
  return d.Take();
}

}  // namespace boleia
