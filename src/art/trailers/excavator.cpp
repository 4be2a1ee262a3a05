// A tracked excavator, folded for the road.
#include "art/trailers/trailer_assembly.h"

namespace boleia::trailer {
namespace {

constexpr Color kYellow = Color::Hex(0xF2B01E);

void AddTracks(MeshBuilder& m) {
  m.Mirrored([&] {
    m.Paint(palette::kRubber)
        .ExtrudeX(Rounded(Rectangle({-1.85f, 0}, {1.85f, 0.8f}), 0.38f, 3), 0.68f, 1.24f);
    m.Paint(kYellow * 0.8f).Span({1.2f, 0.28f, -1.2f}, {1.26f, 0.54f, 1.2f});
    for (float z : {-1.45f, 1.45f})
      m.Paint(palette::kSteel).Cylinder({1.2f, 0.4f, z}, {1.27f, 0.4f, z}, 0.27f);
  });
  m.Paint(palette::kIron).Cylinder({0, 0.35f, 0}, {0, 0.95f, 0}, 0.72f, 10);
}

void AddHouse(MeshBuilder& m) {
  m.Paint(kYellow)
      .Span({-1.2f, 0.92f, -1.5f}, {1.2f, 1.95f, 0.1f}, 0.08f)
      .Span({0.5f, 0.92f, 0}, {1.2f, 1.6f, 1.4f}, 0.06f);
  m.Paint(palette::kIron).Span({-1.22f, 0.9f, -2.05f}, {1.22f, 1.8f, -1.45f}, 0.16f);
  m.Cylinder({0.75f, 1.9f, -1}, {0.75f, 2.45f, -1}, 0.06f, 6);
  for (int i = 0; i < 5; ++i) m.Box({-0.3f, 1.96f, -1.25f + i * 0.2f}, {1.2f, 0.03f, 0.1f});
  m.Paint(kYellow)
      .Span({-1.2f, 0.92f, 0.05f}, {-0.25f, 1.55f, 1.6f}, 0.05f)
      .Span({-1.22f, 2.5f, 0.05f}, {-0.23f, 2.6f, 1.4f}, 0.04f);
  m.Paint(0x24404F).ExtrudeX({{0.1f, 1.55f}, {1.56f, 1.55f}, {1.34f, 2.5f}, {0.1f, 2.5f}}, -1.17f,
                             -0.28f);
  m.Paint(kStrap).Cylinder({-0.95f, 2.6f, 0.3f}, {-0.95f, 2.74f, 0.3f}, 0.07f, 6);
}

void AddArm(MeshBuilder& m) {
  m.Paint(kYellow).ExtrudeX(
      {{0.2f, 1.2f}, {0.6f, 1.05f}, {2.5f, 2.3f}, {5.5f, 2.1f}, {5.55f, 2.4f}, {2.3f, 2.9f}},
      -0.12f, 0.36f, 0.03f);
  m.ExtrudeX({{5.9f, 2.7f}, {5.2f, 2.25f}, {3.6f, 0.85f}, {3.8f, 0.65f}, {5.75f, 1.95f}}, -0.04f,
             0.28f, 0.03f);
  m.Paint(palette::kIron)
      .ExtrudeX({{3.85f, 0.85f}, {3.7f, 0.2f}, {3.2f, 0.02f}, {2.7f, 0.15f}, {2.35f, 0.85f}},
                -0.42f, 0.66f, 0.03f);
  const auto ram = [&](Vec3 from, Vec3 to) {
    m.Paint(palette::kIron).Cylinder(from, Lerp(from, to, 0.55f), 0.09f, 6);
    m.Paint(palette::kChrome).Cylinder(from, to, 0.05f, 6);
  };
  ram({0.12f, 2.95f, 2.7f}, {0.12f, 2.72f, 5.85f});
  for (float x : {-0.2f, 0.44f}) ram({x, 1, 1.3f}, {x, 2.55f, 2.4f});
}

}  // namespace

void AddExcavator(Assembly& a, Vec3 ground) {
  MeshBuilder& m = a.paint;
  const auto placed = m.At(ground);
  AddTracks(m);
  AddHouse(m);
  AddArm(m);
  a.Write("TATU", ground + Vec3(0, 1.42f, -2.07f), -kForward, {0.95f, 0.4f}, kYellow);
  WriteOnSides(a, "TATU 220", ground + Vec3(1.2f, 1.45f, -0.7f), {1.3f, 0.4f}, palette::kUnderside);
}

}  // namespace boleia::trailer
