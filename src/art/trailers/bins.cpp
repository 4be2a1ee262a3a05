// Open bodies for loose loads: grain, sand and cane.
#include "art/trailers/trailer_assembly.h"

namespace boleia::trailer {
namespace {

// Four walls that lean out from `foot` to `brim`, each half a width.
void AddWalls(Build& b, float front, float foot, float brim, float height) {
  MeshBuilder& m = b.body.In(Finish::Paint);
  const Outline end{{-foot, kFloor}, {foot, kFloor}, {brim, height}, {-brim, height}};
  const Outline side{
      {foot - 0.05f, kFloor}, {foot, kFloor}, {brim, height}, {brim - 0.05f, height}};
  m.ExtrudeZ(end, b.tail + 0.03f, b.tail + 0.08f).ExtrudeZ(end, front - 0.08f, front - 0.03f);
  m.Mirrored([&] { m.ExtrudeZ(side, b.tail + 0.08f, front - 0.08f); });
}

void AddBrim(Build& b, float front, float height, float thickness) {
  MeshBuilder& m = b.body.In(Finish::Accent);
  m.Mirrored([&] {
    m.Span({kHalf - thickness, height - thickness, b.tail}, {kHalf + 0.01f, height + 0.02f, front},
           0.02f);
  });
  for (float z : {b.tail + thickness / 2 - 0.01f, front - thickness / 2}) {
    m.Box({0, height - thickness / 2, z}, {(kHalf - thickness) * 2, thickness + 0.02f, thickness});
  }
}

Bounds Inside(const Build& b, float front, float brim) {
  return {{0.08f - kHalf, brim - 0.18f, b.tail + 0.06f}, {kHalf - 0.08f, b.top, front - 0.06f}};
}

}  // namespace

void AddGrainSides(Build& b) {
  const float brim = b.top - 0.42f, x = kHalf - 0.04f;
  AddDeck(b);
  AddWalls(b, kNose, x, x, brim);
  AddBrim(b, kNose, brim, 0.08f);
  MeshBuilder& m = b.body.paint;
  const auto band = [&](float low, float high, Color color) {
    PrintOnSides(m.Paint(color), Rectangle({b.tail + 0.03f, low}, {kNose - 0.03f, high}), x);
    PrintOnRear(m, Rectangle({-x, low}, {x, high}), b.tail + 0.03f);
  };
  band(kFloor + 0.1f, kFloor + 0.42f, b.Tint(1));
  band(kFloor + 0.47f, kFloor + 0.56f, b.Tint(2));
  band(kFloor + 0.78f, kFloor + 0.81f, b.Tint(0) * 0.55f);
  MeshBuilder& bars = b.body.trim;
  for (float z : b.Stations(static_cast<int>((kNose - b.tail) / 1.5f) + 1, 0.06f)) {
    bars.Paint(b.Tint(0) * 0.8f).Mirrored([&] {
      bars.Span({x - 0.03f, kFloor, z - 0.05f}, {kHalf + 0.015f, brim - 0.08f, z + 0.05f});
    });
    bars.Paint(palette::kSteel)
        .Tube(AtZ({{-x, brim},
                   {-0.7f, b.top - 0.08f},
                   {0, b.top + 0.03f},
                   {0.7f, b.top - 0.08f},
                   {x, brim}},
                  z),
              0.022f, 4, MeshBuilder::Ends::Open);
  }
  bars.Paint(0x2C5AA0).Cylinder({0.12f - kHalf, brim + 0.15f, b.tail + 0.1f},
                                {0.12f - kHalf, brim + 0.15f, kNose - 0.1f}, 0.14f, 7);
  b.body.Write(b.design.owner, {0, brim - 0.45f, b.tail}, -kForward, {2.1f, 0.5f}, b.Tint(1));
  WriteOnSides(b.body, b.design.owner + "  " + b.design.trade, {kHalf, brim - 0.45f, b.Middle()},
               {(kNose - b.tail) * 0.7f, 0.5f}, b.Tint(1));
  AddHeap(b, Inside(b, kNose, brim), 3, Color::Hex(0xE9BC55));
}

void AddTipper(Build& b) {
  const float brim = b.top - 0.5f, front = kNose - 0.45f, foot = 0.95f, x = kHalf - 0.08f;
  AddDeck(b);
  AddWalls(b, front, foot, x, brim);
  AddBrim(b, front, brim, 0.16f);
  MeshBuilder& m = b.body.paint.Paint(b.Tint(0) * 0.85f);
  const Outline rib{
      {foot, kFloor}, {foot + 0.16f, kFloor}, {kHalf, brim - 0.15f}, {x - 0.03f, brim - 0.15f}};
  m.Mirrored([&] {
    for (float z : b.Stations(8, 0.6f)) m.ExtrudeZ(rib, z - 0.07f, z + 0.07f);
    m.ExtrudeZ(rib, b.tail - 0.02f, b.tail + 0.12f);
    m.Span({0.4f, kFloor, b.tail - 0.03f}, {0.52f, brim - 0.15f, b.tail + 0.04f});
  });
  m.Box({0, kFloor + 0.1f, b.tail}, {foot * 2, 0.16f, 0.09f});
  AddNameBoard(b, {0, brim - 0.65f, b.tail - 0.04f}, {1.8f, 0.5f});
  b.body.In(Finish::Black)
      .Cylinder({0, kFloor, kNose - 0.22f}, {0, brim - 0.6f, kNose - 0.26f}, 0.15f);
  b.body.In(Finish::Silver)
      .Cylinder({0, brim - 0.6f, kNose - 0.26f}, {0, brim - 0.1f, kNose - 0.3f}, 0.09f);
  AddHeap(b, Inside(b, front, brim), 2, Color::Hex(0xDDBE8A));
}

void AddCaneCage(Build& b) {
  const float brim = b.top - 0.45f, foot = 1.05f, x = kHalf - 0.06f;
  AddDeck(b);
  AddWalls(b, kNose, foot, x, brim);
  AddBrim(b, kNose, brim, 0.1f);
  MeshBuilder& m = b.body.In(Finish::Accent);
  m.Mirrored([&] {
    for (float z : b.Stations(12, 0.05f))
      m.Beam({foot + 0.02f, kFloor, z}, {x + 0.01f, brim - 0.05f, z}, Vec2(0.09f));
    for (float across : {0.2f, 0.62f})
      m.Beam({across, kFloor, b.tail + 0.02f}, {across * 1.15f, brim - 0.05f, b.tail + 0.02f},
             Vec2(0.07f));
    for (float share : {0.33f, 0.66f}) {
      const float y = Lerp(kFloor, brim, share), out = Lerp(foot, x, share) + 0.01f;
      m.Beam({out, y, kNose - 0.05f}, {out, y, b.tail}, Vec2(0.06f))
          .Beam({0, y, b.tail + 0.02f}, {out, y, b.tail + 0.02f}, Vec2(0.06f));
    }
  });
  AddNameBoard(b, {0, kFloor + 1.1f, b.tail - 0.04f}, {1.9f, 0.55f});
  AddHeap(b, Inside(b, kNose, brim), 4, Color::Hex(0x8C9440));
  constexpr Color kStalks[] = {Color::Hex(0xC9C15C), Color::Hex(0x7FA23C), Color::Hex(0xB08A4A)};
  for (size_t i = 0; i < 110; ++i) {
    const Vec3 at(b.random.Range(-0.85f, 0.85f), 0, b.random.Range(b.tail + 0.7f, kNose - 0.7f));
    const Vec3 centre = at + kUp * (b.top - 0.08f - at.x * at.x * 0.4f);
    const Vec3 reach =
        Euler(b.random.Range(-14.0f, 14.0f), b.random.Range(0.0f, 360.0f), 0) * kForward * 0.6f;
    b.load.trim.Paint(kStalks[i % 3])
        .Cylinder(centre - reach, centre + reach, 0.035f, 3, MeshBuilder::Ends::Open);
  }
}

}  // namespace boleia::trailer
