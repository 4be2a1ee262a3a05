/*
 * Builds the hall in one Draft: floor and roof first, then four walls, each drawn as if at z = 0
 * and carried to its place by a transform. The body, trim and fine parts are merged at the end and
 * shaded together. The letters and the gate stay separate meshes and miss that shading.
 */
#include "art/workshop/room.h"

#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "art/scenery/equipment.h"
#include "art/scenery/lettering.h"
#include "art/workshop/furniture.h"

namespace boleia {
namespace {

using namespace scenery;
using namespace palette;

constexpr float kHeight = 8, kFloor = 0.02f;
constexpr Vec2 kGate{6, 4.4f};
constexpr Color kDaylight = Color::Hex(0xCFE9FA);

void Floor(MeshBuilder& m, float half, Vec2 bay) {
  constexpr int kTiles = 16;
  const float tile = 2 * half / kTiles;
  for (int x = 0; x < kTiles; ++x) {
    for (int z = 0; z < kTiles; ++z) {
      m.Paint(Color::Hex((x + z) % 2 ? 0x9499A0 : 0x858A92) * (0.97f + 0.06f * CellNoise(x, z)));
      Patch(m, {(x + 0.5f) * tile - half, kFloor, (z + 0.5f) * tile - half}, Vec2(tile));
    }
  }
  // Darkens the floor away from the middle. Given no mark, it reaches all that `m` holds, so the
  // floor must be the first thing in the mesh, and the bay comes after to keep its flat colours.
  m.Shade([&](const Vertex& v) { return Lerp(1.2f, 0.62f, Length(v.position) / (1.3f * half)); });
  Patch(m.Paint(0x5C626C), kUp * (kFloor + 0.004f), bay);
  for (const float yaw : {0, 90, 180, 270}) {
    const auto side = m.At(kUp * (kFloor + 0.008f), {0, yaw, 0});
    // At 90 and 270 the bay's sizes change places, so that size.x is the length of this side and
    // size.y / 2 its distance from the middle.
    const Vec2 size = std::fmod(yaw, 180) == 0 ? bay : Vec2(bay.y, bay.x);
    // An odd number, so each side starts and ends in yellow: 12 m gives 25 dashes.
    const int dashes = static_cast<int>(size.x) * 2 + 1;
    int count = 0;
    for (const float x : Spaced(size.x, dashes)) {
      Patch(m.Paint(count++ % 2 ? kRubber : kSignalYellow), {x, 0, size.y / 2},
            {size.x / dashes, 0.22f});
    }
  }
}

// The rest are drawn against a wall in the plane z = 0, facing +z.

void Wall(MeshBuilder& m, float half, Color brand) {
  const auto band = [&](float low, float high, Color color) {
    Panel(m.Paint(color), kUp * (low + high) / 2.0f, {2 * half, high - low});
  };
  const auto wall = m.Here();
  band(0, 1.5f, brand * 0.85f);
  band(1.5f, 1.7f, kAmber);
  band(1.7f, 4.5f, kWhitewash);
  // The same colour as the band below, but the seam gives the shading vertices near its brightest
  // height, 3.5 m. A single band would fade from 0.84 at its foot straight to 0.6 at the top.
  band(4.5f, kHeight, kWhitewash);
  // Starts from the mark, or the floor, the roof and earlier walls would be darkened again.
  m.Shade([](const Vertex& v) { return 1 - 0.09f * std::abs(v.position.y - 3.5f); }, wall);
  // There is no pillar at +half, because the neighbouring wall's first one stands in that corner.
  for (const float x : {-half, -half * 0.42f, half * 0.42f}) {
    Block(m.Paint(brand * 0.6f), {x, 0, 0.1f}, {0.36f, kHeight, 0.3f});
  }
  for (const float x : Spaced(2 * half, 12)) {
    Panel(m.Paint(kIron), {x, 6.4f, 0.02f}, {half / 6, 1.2f});
    Panel(m.Paint(kDaylight), {x, 6.4f, 0.04f}, {half / 6 - 0.14f, 1.04f});
  }
}

void Roof(MeshBuilder& m, float half) {
  m.Paint(kIron * 1.5f).Polygon(AtY(Rectangle(Vec2(-half), Vec2(half)), kHeight), -kUp);
  for (const float x : Spaced(2 * half, 5)) {
    m.Paint(kSteel).Beam({x, kHeight - 0.3f, -half}, {x, kHeight - 0.3f, half}, {0.2f, 0.5f});
    for (const float z : Spaced(2 * half, 4)) {
      m.Paint(kTube).Box({x, kHeight - 0.62f, z}, {0.3f, 0.1f, 2.2f});
    }
  }
}

// The country that shows through the gate.
void Doorway(MeshBuilder& m) {
  // The layers are 2 cm apart, each in front of the last, so that they don't flicker through one
  // another.
  Panel(m.Paint(kSignalYellow), {0, kGate.y / 2 + 0.1f, 0.05f}, kGate + Vec2(0.5f, 0.3f));
  Panel(m.Paint(0x9FD0F2), {0, kGate.y / 2, 0.07f}, kGate);
  const float x = kGate.x / 2;
  m.Paint(kPasture).Polygon(
      AtZ({{-x, 0}, {-x, 2.1f}, {-1.4f, 2.5f}, {0.4f, 1.9f}, {1.8f, 2.2f}, {x, 2}, {x, 0}}, 0.09f),
      kForward);
  m.Paint(kRedEarth).Polygon(AtZ({{-x, 0}, {0.3f, 1.9f}, {0.5f, 1.9f}, {x, 0}}, 0.11f), kForward);
}

MeshData Gate(float half, Color brand) {
  MeshBuilder m;
  // The same place and turn as wall 1 in MakeWorkshopRoom, so the shut gate covers what Doorway
  // draws. kGateWall has to agree with it.
  const auto wall = m.At({-half, 0, 0}, {0, 90, 0});
  Panel(m.Paint(brand * 0.7f), {0, kGate.y / 2, 0.3f}, kGate);
  for (const float x : Spaced(kGate.x, 4)) {
    for (const float y : Spaced(kGate.y, 4)) {
      Panel(m.Paint(Lerp(kPane, kDaylight, 0.6f + 0.08f * y)), {x, y + kGate.y / 2, 0.32f},
            kGate / 4.0f - 0.12f);
    }
  }
  return m.Take();
}

void Furnish(Draft& d, Lettering& lettering, const Legend& legend, int wall, float half) {
  constexpr std::string_view kTrades[][2] = {{"PNEUS", "steering"}, {"PINTURA", "format-paint"}};
  constexpr int kGateWall = 1;
  // Seeded by the wall, so the tins differ between walls but repeat in each room made.
  Random random(wall + 1);
  if (wall == kGateWall) {
    Doorway(d.body);
  } else {
    Workbench(d, lettering);
    Signboard(d, lettering, legend, {0, 4.2f, 0.05f}, {7, 1.4f});
  }
  for (const int side : {0, 1}) {
    // A rack is 3.7 m wide and the bench with its chests 6.4 m, so `half` must be over about 7.3 m
    // to keep them apart.
    const auto there = d.At({(side ? 0.7f : -0.7f) * half, 0, 0});
    side ? PaintRack(d.body, random) : TyreRack(d.body);
    Signboard(d, lettering, {kTrades[side][0], kTrades[side][1], kIron, kAmber}, {0, 4.4f, 0.05f},
              {3, 0.7f});
  }
  const auto corner = d.At({half - 2, 0, 2.4f});
  wall % 2 ? Drums(d, legend.board) : TyreStack(d, 4);
}

}  // namespace

WorkshopRoom MakeWorkshopRoom(Lettering& lettering, const Legend& legend, float half, Vec2 bay) {
  Draft d;
  Floor(d.body, half, bay);
  Roof(d.body, half);
  for (int wall = 0; wall < 4; ++wall) {
    // Wall 0 goes to -z and wall 1 to -x, each turned to face the middle.
    const auto there = d.At(Bearing(90.0f * wall) * -half, 90.0f * wall);
    Wall(d.body, half, legend.board);
    Furnish(d, lettering, legend, wall, half);
  }
  // The light comes from over the bay.
  d.body.Add(d.trim.mesh).Add(d.fine.mesh).Shade([](const Vertex& v) {
    const float facing = Dot(v.normal, Normalized(kUp * 5.0f - v.position));
    // Upward faces are left alone, since the floor already has its own fade. Others brighten as
    // they turn to the light: a facing of 0.5 gives 0.85.
    return v.normal.y > 0.9f ? 1 : Lerp(0.62f, 1, facing * 1.2f);
  });
  return {d.body.Take(), d.letters.Take(), Gate(half, legend.board)};
}

}  // namespace boleia
