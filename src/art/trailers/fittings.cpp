// The pieces that several kinds of bodywork share.
#include "art/trailers/trailer_assembly.h"

namespace boleia::trailer {
namespace {

constexpr Vec2 kTape{0.16f, 0.028f};  // half a piece

void AddMarkerLamp(Assembly& a, Vec3 right) {
  MeshBuilder& lens = a.Lens(Lamp::Extra);
  lens.Mirrored([&] { lens.Box(right, {0.04f, 0.06f, 0.12f}); });
  for (float side : kSides) a.PlaceLamp(Lamp::Extra, right * Vec3(side * 1.03f, 1, 1));
}

}  // namespace

std::vector<float> Build::Stations(int count, float margin) const {
  std::vector<float> stations;
  for (int i = 0; i < count; ++i) {
    stations.push_back(Lerp(kNose - margin, tail + margin, i / (count - 1.0f)));
  }
  return stations;
}

void PrintOnSides(MeshBuilder& m, const Outline& shape, float half) {
  m.Mirrored([&] { m.Polygon(AtX(shape, half + kLift), kRight); });
}

void PrintOnRear(MeshBuilder& m, const Outline& shape, float z) {
  m.Polygon(AtZ(shape, z - kLift), -kForward);
}

void WriteOnSides(Assembly& a, const std::string& text, Vec3 right, Vec2 room, Color color) {
  for (float side : kSides) {
    a.Write(text, {side * (right.x + 3 * kLift), right.y, right.z}, kRight * side, room, color);
  }
}

void AddRearTape(MeshBuilder& m, float half, float y, float z) {
  constexpr int kPieces = 9;
  for (int i = 0; i < kPieces; ++i) {
    const auto x = [&](int edge) { return Lerp(-half, half, static_cast<float>(edge) / kPieces); };
    PrintOnRear(m.Paint(i % 2 ? palette::kSignWhite : palette::kSignRed),
                Rectangle({x(i), y - kTape.y * 1.3f}, {x(i + 1), y + kTape.y * 1.3f}), z);
  }
}

void AddDeck(Build& b, float front, float back, float height) {
  MeshBuilder& m = b.chassis.trim;
  const float under = height - 0.16f, y = height - 0.08f;
  m.Paint(b.design.gear.frame).Span({-kHalf, under, back}, {kHalf, height - 0.01f, front});
  constexpr int kPlanks = 9;
  for (int i = 0; i < kPlanks; ++i) {
    const float pitch = (kHalf - 0.08f) * 2 / kPlanks, x = 0.08f - kHalf + pitch * i;
    m.Paint(palette::kWood * b.random.Range(0.72f, 0.95f))
        .Polygon(
            AtY(Rectangle({x + 0.01f, back + 0.08f}, {x + pitch - 0.01f, front - 0.08f}), height),
            kUp);
  }
  int piece = 0;
  for (float z = back + 0.5f; z < front - 0.3f; z += 0.9f, ++piece) {
    PrintOnSides(m.Paint(palette::kSignRed),
                 Rectangle({z - kTape.x, y - kTape.y}, {z, y + kTape.y}), kHalf);
    PrintOnSides(m.Paint(palette::kSignWhite),
                 Rectangle({z, y - kTape.y}, {z + kTape.x, y + kTape.y}), kHalf);
    if (piece % 3 == 0) AddMarkerLamp(b.chassis, {kHalf, y, z - 0.35f});
  }
  AddRearTape(m, kHalf - 0.06f, y, back);
}

void AddNameBoard(Build& b, Vec3 centre, Vec2 size) {
  b.body.paint.Paint(b.Tint(1)).Box(centre, {size, 0.04f});
  b.body.Write(b.design.owner, centre - kForward * 0.035f, -kForward, size * Vec2(0.88f, 0.8f),
               b.Tint(2));
}

void AddLadder(MeshBuilder& m, Vec3 foot, Vec3 head) {
  const Vec3 half = kRight * 0.19f;
  for (float side : kSides) m.Beam(foot + half * side, head + half * side, Vec2(0.035f));
  const int rungs = static_cast<int>(Distance(foot, head) / 0.3f);
  for (int i = 0; i < rungs; ++i) {
    const Vec3 at = Lerp(foot, head, (i + 0.5f) / rungs);
    m.Beam(at - half, at + half, Vec2(0.03f));
  }
}

void AddHeap(Build& b, const Bounds& room, int peaks, Color color) {
  constexpr int kAcross = 6;
  const int along = peaks * 6;
  std::vector<Path> rows(along + 1);
  for (int j = 0; j <= along; ++j) {
    const float v = static_cast<float>(j) / along;
    const float ridge = SmoothStep(0, 0.5f / peaks, std::min(v, 1 - v)) *
                        (0.8f - 0.2f * std::cos(v * peaks * 2 * kPi));
    for (int i = 0; i <= kAcross; ++i) {
      const float u = static_cast<float>(i) / kAcross;
      const float rise = ridge * std::sin(u * kPi) * b.random.Range(0.88f, 1.0f);
      rows[j].push_back(room.min + room.Extent() * Vec3(u, rise, v));
    }
  }
  MeshBuilder& m = b.load.trim;
  const auto heap = m.Here();
  m.Paint(color).Faceted().Surface(rows).Smooth();
  m.DarkenBelow(room.min.y, room.max.y, 0.78f, heap);
}

}  // namespace boleia::trailer
