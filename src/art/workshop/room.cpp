#include "art/workshop/room.h"

#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "art/scenery/equipment.h"
#include "art/scenery/lettering.h"

namespace boleia {
namespace {

using namespace scenery;
using namespace palette;

constexpr float kHeight = 8, kFloor = 0.02f;
constexpr Vec2 kGate{6, 4.4f};
constexpr Color kDaylight = Color::Hex(0xCFE9FA), kTube = Color::Hex(0xFFF8E4);

void Floor(MeshBuilder& m, float half, Vec2 bay) {
  constexpr int kTiles = 16;
  const float tile = 2 * half / kTiles;
  for (int x = 0; x < kTiles; ++x) {
    for (int z = 0; z < kTiles; ++z) {
      m.Paint(Color::Hex((x + z) % 2 ? 0x9499A0 : 0x858A92) * (0.97f + 0.06f * CellNoise(x, z)));
      Patch(m, {(x + 0.5f) * tile - half, kFloor, (z + 0.5f) * tile - half}, Vec2(tile));
    }
  }
  m.Shade([&](const Vertex& v) { return Lerp(1.2f, 0.62f, Length(v.position) / (1.3f * half)); });
  Patch(m.Paint(0x5C626C), kUp * (kFloor + 0.004f), bay);
  for (const float yaw : {0, 90, 180, 270}) {
    const auto side = m.At(kUp * (kFloor + 0.008f), {0, yaw, 0});
    const Vec2 size = std::fmod(yaw, 180) == 0 ? bay : Vec2(bay.y, bay.x);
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
  band(4.5f, kHeight, kWhitewash);
  m.Shade([](const Vertex& v) { return 1 - 0.09f * std::abs(v.position.y - 3.5f); }, wall);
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

void ToolChest(MeshBuilder& m, float x, Color color) {
  m.Paint(color).Box({x, 0.65f, 0.4f}, {1.2f, 1.1f, 0.65f}, 0.04f);
  Block(m.Paint(kRubber), {x, 1.2f, 0.4f}, {1.22f, 0.04f, 0.68f});
  for (float y = 0.3f; y < 1.1f; y += 0.19f)
    Block(m.Paint(kZinc), {x, y, 0.73f}, {0.95f, 0.04f, 0.04f});
}

void Workbench(Draft& d, Lettering& lettering) {
  MeshBuilder& m = d.body;
  Block(m.Paint(kWood), {0, 0.92f, 0.45f}, {3.6f, 0.1f, 0.9f});
  for (const float x : {-1.4f, 1.4f})
    Block(m.Paint(kIron * 1.6f), {x, 0, 0.42f}, {0.7f, 0.92f, 0.8f});
  m.Paint(kSignalBlue).Box({1.3f, 1.15f, 0.7f}, {0.4f, 0.24f, 0.2f}, 0.04f);
  m.Paint(kSignalRed).Box({-0.9f, 1.16f, 0.45f}, {0.7f, 0.28f, 0.3f}, 0.04f);
  Block(m.Paint(kWood * 0.75f), {0, 1.3f, 0.04f}, {3.6f, 1.5f, 0.06f});
  Block(m.Paint(kTube), {0, 2.9f, 0.12f}, {3, 0.08f, 0.14f});
  for (const float x : Spaced(3.3f, 7)) {
    lettering.Icon(d.letters.Paint(kZinc * 1.2f), "wrench", {x, 2.35f, 0.09f}, 0.5f + 0.08f * x);
    Block(m.Paint(x < 0 ? kSignalYellow : kSignalRed), {x, 1.7f, 0.1f}, {0.07f, 0.2f, 0.05f});
    Block(m.Paint(kZinc), {x, 1.45f, 0.1f}, {0.025f, 0.25f, 0.03f});
  }
  ToolChest(m, -2.6f, kSignalRed);
  ToolChest(m, 2.6f, kSignalRed);
}

// Three shelves, with `item` drawn at each place along them.
void Rack(MeshBuilder& m, int places, float pitch, const std::function<void(Vec3)>& item) {
  constexpr float kWidth = 3.6f;
  for (const float x : {-kWidth / 2, kWidth / 2}) {
    Block(m.Paint(kSignalBlue), {x, 0, 0.9f}, {0.1f, 3 * pitch, 0.1f});
  }
  for (int shelf = 0; shelf < 3; ++shelf) {
    const float y = 0.15f + shelf * pitch;
    Block(m.Paint(kRoofTile * 1.15f), {0, y, 0.48f}, {kWidth, 0.09f, 0.9f});
    for (const float x : Spaced(kWidth - 0.2f, places)) item({x, y + 0.09f, 0.55f});
  }
}

void TyreRack(MeshBuilder& m) {
  Rack(m, 8, 1.2f, [&](Vec3 foot) {
    const auto upright = m.At(foot + kUp * 0.48f, {0, 0, 90});
    m.Paint(kRubber * 1.6f)
        .Lathe({{0.27f, -0.1f},
                {0.43f, -0.16f},
                {0.48f, -0.1f},
                {0.48f, 0.1f},
                {0.43f, 0.16f},
                {0.27f, 0.1f}},
               10);
  });
}

void PaintRack(MeshBuilder& m, Random& random) {
  constexpr Color kPaints[] = {kSignalRed,    kSignalBlue,  kSignalGreen,
                               kSignalYellow, kPinkBlossom, kSea};
  Rack(m, 7, 0.95f, [&](Vec3 foot) {
    const float height = random.Range(0.35f, 0.6f);
    m.Paint(random.Pick(kPaints)).Cylinder(foot, foot + kUp * height, 0.19f, 7);
    m.Paint(kZinc).Cylinder(foot + kUp * height, foot + kUp * (height + 0.04f), 0.2f, 7);
  });
}

// The country that shows through the gate.
void Doorway(MeshBuilder& m) {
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
  Random random(wall + 1);
  if (wall == kGateWall) {
    Doorway(d.body);
  } else {
    Workbench(d, lettering);
    Signboard(d, lettering, legend, {0, 4.2f, 0.05f}, {7, 1.4f});
  }
  for (const int side : {0, 1}) {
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
    const auto there = d.At(Bearing(90.0f * wall) * -half, 90.0f * wall);
    Wall(d.body, half, legend.board);
    Furnish(d, lettering, legend, wall, half);
  }
  // The light comes from over the bay.
  d.body.Add(d.trim.mesh).Add(d.fine.mesh).Shade([](const Vertex& v) {
    const float facing = Dot(v.normal, Normalized(kUp * 5.0f - v.position));
    return v.normal.y > 0.9f ? 1 : Lerp(0.62f, 1, facing * 1.2f);
  });
  return {d.body.Take(), d.letters.Take(), Gate(half, legend.board)};
}

}  // namespace boleia
