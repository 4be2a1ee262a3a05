#include "art/menu/garage.h"

#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "art/scenery/equipment.h"

namespace boleia {
namespace {

using namespace scenery;

constexpr float kHalfWidth = 8;
constexpr float kFront = 1, kBack = 10;
constexpr float kEaves = 5, kRidge = 6.6f;

void Yard(MeshBuilder& m) {
  for (int x = -7; x < 7; ++x) {
    for (int z = -7; z < 4; ++z) {
      const float shade = (z >= 0 && x >= -3 && x < 3) ? 0.66f : 0.9f;
      m.Paint(palette::kConcrete * (shade + 0.07f * CellNoise(x, z)));
      Patch(m, {3.0f * x + 1.5f, 0, 3.0f * z + 1.5f}, Vec2(3));
    }
  }
  m.Paint(kSignalYellow * 0.9f).Mirrored([&] { Patch(m, {5.4f, 0.01f, 0}, {0.16f, 16}); });
}

void Frame(MeshBuilder& m) {
  m.Mirrored([&] {
    for (float z = kFront; z <= kBack; z += 3) {
      const Vec3 eave{kHalfWidth, kEaves, z}, ridge{0, kRidge, z}, tie{0, kEaves, z};
      m.Paint(kSignalBlue).Beam({kHalfWidth, 0, z}, eave, Vec2(0.28f));
      m.Beam(eave, ridge, Vec2(0.16f)).Beam(eave, tie, Vec2(0.12f));
      for (const float along : {0.25f, 0.5f, 0.75f}) {
        m.Beam(Lerp(eave, ridge, along), Lerp(eave, tie, along + 0.25f), Vec2(0.07f));
      }
    }
    for (int sheet = 0; sheet < 11; ++sheet) {
      const float z = kFront - 0.5f + sheet;
      m.Paint(palette::kRoofTile * (0.9f + 0.14f * (sheet % 2)))
          .Beam({kHalfWidth + 0.8f, kEaves, z}, {0, kRidge + 0.16f, z}, {1, 0.1f});
    }
  });
}

// In the plane z = 0, facing +z.
void BackWall(Draft& d, Lettering& lettering) {
  Block(d.body.Paint(palette::kPastels[0]), {0, 0, -0.15f}, {2 * kHalfWidth, kEaves, 0.3f});
  Block(d.body.Paint(kSignalBlue), {0, 0, 0}, {2 * kHalfWidth, 1.2f, 0.06f});
  for (const float x : Spaced(2 * kHalfWidth, 5)) Window(d, {x, 4}, {2.2f, 0.9f}, kWhite, false);
  Signboard(d, lettering, {"ÓLEO E PNEUS", "oil", kSignalRed}, {-5.6f, 2.6f, 0.02f}, {3.4f, 0.8f});
}

void Bench(MeshBuilder& m) {
  Block(m.Paint(palette::kWood), {0, 0.85f, 0}, {2.4f, 0.08f, 0.8f});
  m.Paint(kSignalRed).Box({-0.65f, 0.43f, 0}, {0.9f, 0.84f, 0.7f}, 0.03f);
  m.Box({0.6f, 1.05f, 0}, {0.55f, 0.24f, 0.26f}, 0.03f);
  Block(m.Paint(palette::kIron), {1.1f, 0, 0}, {0.08f, 0.85f, 0.7f});
  for (const float y : {0.2f, 0.42f, 0.64f}) {
    Block(m.Paint(kZinc), {-0.65f, y, 0.36f}, {0.6f, 0.03f, 0.03f});
  }
}

void Clutter(Draft& d) {
  const auto at = [&](Vec3 position, float yaw, auto draw) {
    const auto placed = d.At(position, yaw);
    draw();
  };
  Random random;
  at({6.2f, 0, 8.8f}, 180, [&] { Bench(d.body); });
  at({-5.5f, 0, 8.8f}, 180, [&] { Bench(d.body); });
  at({7, 0, -0.4f}, 0, [&] { TyreStack(d, 4); });
  at({8.2f, 0, -0.9f}, 0, [&] { TyreStack(d, 2); });
  at({-7, 0, 3}, 20, [&] { Drums(d, kSignalRed); });
  at({11, 0, 7}, 160, [&] { Pallets(d, 2, palette::kDryGrass, random); });
}

}  // namespace

Model MakeMenuGarage(Lettering& lettering) {
  Draft d;
  Yard(d.trim);
  Frame(d.body);
  Clutter(d);
  {
    const auto wall = d.At({0, 0, kBack}, 180);
    BackWall(d, lettering);
  }
  {
    const auto front = d.At({0, 0, kFront - 1.05f}, 180);
    Signboard(d, lettering, {"GARAGEM", "truck"}, {0, kEaves + 0.6f, 0}, {6, 1.2f});
  }
  return d.Take();
}

}  // namespace boleia
