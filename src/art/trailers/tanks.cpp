// The fuel tank and the cement silo.
#include "art/trailers/trailer_assembly.h"

namespace boleia::trailer {
namespace {

constexpr int kRound = 18;

// An upright oval at one station.
struct Ring {
  float z, bottom, top, half;
};

Path Around(const Ring& ring) {
  return AtZ(
      Ellipse({0, (ring.bottom + ring.top) / 2}, {ring.half, (ring.top - ring.bottom) / 2}, kRound),
      ring.z);
}

Ring Shrunk(const Ring& ring, float share, float z) {
  const float inset = (ring.top - ring.bottom) * (1 - share) / 2;
  return {z, ring.bottom + inset, ring.top - inset, ring.half * share};
}

// Through rings from the front, with domed ends.
MeshData Vessel(const std::vector<Ring>& rings, float dome, Color color) {
  std::vector<Path> skin;
  const Ring &first = rings.front(), &last = rings.back();
  constexpr Vec2 kDome[] = {{0.9f, 0.45f}, {0.62f, 0.82f}, {0.2f, 1}};  // share, depth
  for (int i = 2; i >= 0; --i)
    skin.push_back(Around(Shrunk(first, kDome[i].x, first.z + dome * kDome[i].y)));
  for (const Ring& ring : rings) skin.push_back(Around(ring));
  for (Vec2 step : kDome) skin.push_back(Around(Shrunk(last, step.x, last.z - dome * step.y)));
  MeshBuilder m;
  return m.Paint(color).Loft(skin).Take();
}

// A band right round the vessel.
void Paint(Build& b, const MeshData& vessel, Vec2 min, Vec2 max, Color color) {
  b.body.paint.Add(Print(vessel, Projection::Through, Rectangle(min, max), color, kLift));
}

void AddCatwalk(Build& b, float y, int hatches) {
  MeshBuilder& m = b.body.trim;
  const float front = kNose - 1, back = b.tail + 0.7f;
  m.Paint(palette::kGreyPlastic).Span({-0.4f, y - 0.1f, back}, {0.4f, y + 0.02f, front});
  m.Paint(b.Tint(2)).Mirrored([&] { m.Span({0.4f, y - 0.12f, back}, {0.46f, y + 0.14f, front}); });
  for (float z : b.Stations(hatches, 1.9f)) {
    m.Paint(palette::kAluminium).Cylinder({0, y, z}, {0, y + 0.14f, z}, 0.29f, 10);
    m.Paint(palette::kIron).Box({0, y + 0.16f, z}, {0.08f, 0.04f, 0.62f});
  }
  AddLadder(m.Paint(palette::kAluminium), {0.85f, 1.05f, b.tail - 0.02f},
            {0.85f, y - 0.5f, b.tail + 0.05f});
  m.Beam({0.85f, y - 0.55f, b.tail + 0.05f}, {0.55f, y - 0.15f, back}, {0.4f, 0.03f});
}

void AddSaddles(Build& b, std::initializer_list<float> stations, float height) {
  const Outline saddle{{-0.55f, kUnderFloor}, {0.55f, kUnderFloor}, {1, height}, {-1, height}};
  for (float z : stations)
    b.body.trim.Paint(b.design.gear.frame).ExtrudeZ(saddle, z - 0.12f, z + 0.12f);
  b.chassis.trim.Paint(b.design.gear.frame)
      .Box({0, 1.16f, b.tail + 0.08f}, {kHalf * 2 - 0.1f, 0.16f, 0.12f});
  AddRearTape(b.chassis.trim, kHalf - 0.08f, 1.16f, b.tail + 0.02f);
}

void AddHazardSigns(Build& b, Vec3 centre) {
  MeshBuilder& m = b.body.trim;
  const Vec3 panel = centre - kRight * 0.55f, diamond = centre + kRight * 0.1f;
  m.Paint(kStrap).Box(panel, {0.5f, 0.38f, 0.03f});
  b.body.Write("30\n1202", panel - kForward * 0.03f, -kForward, {0.44f, 0.34f},
               palette::kUnderside);
  b.body.Write("3", diamond - kForward * 0.03f, -kForward, Vec2(0.2f), palette::kSignWhite);
  const auto turned = m.At(diamond, {0, 0, 45});
  m.Paint(palette::kSignRed).Box({}, {0.32f, 0.32f, 0.03f});
}

}  // namespace

void AddFuelTank(Build& b) {
  const float roof = b.top - 0.15f, y = (kFloor + roof) / 2, half = kHalf - 0.04f;
  std::vector<Ring> rings;
  for (float z : b.Stations(2, 0.35f)) rings.push_back({z, kFloor, roof, half});
  const MeshData tank = Vessel(rings, 0.28f, b.Tint(0));
  b.body.paint.Add(tank);
  Paint(b, tank, {b.tail, y - 0.32f}, {kNose, y + 0.32f}, b.Tint(1));
  Paint(b, tank, {b.tail, y - 0.52f}, {kNose, y - 0.38f}, b.Tint(2));
  for (float z : b.Stations(6, 0.5f))
    Paint(b, tank, {z - 0.04f, y + 0.34f}, {z + 0.04f, b.top}, b.Tint(0) * 0.7f);
  WriteOnSides(b.body, b.design.owner + "   " + b.design.trade, {half, y, b.Middle()}, {8, 0.5f},
               palette::kSignWhite);
  b.body.Write(b.design.owner, {-0.1f, y, b.tail + 0.04f}, -kForward, {1.4f, 0.45f},
               palette::kSignWhite);
  AddCatwalk(b, roof, 5);
  AddSaddles(b, {0, -2.6f, b.design.gear.axles.front(), b.design.LastAxle(), b.tail + 0.6f},
             kFloor + 0.42f);
  AddHazardSigns(b, {0, kFloor + 0.12f, b.tail + 0.05f});
  MeshBuilder& m = b.body.In(Finish::Silver);
  m.Mirrored([&] { m.Cylinder({1.1f, 1.45f, -1.2f}, {1.1f, 1.45f, b.tail + 1}, 0.1f, 6); });
}

// Two cones that meet low down, between the legs and the wheels, where the powder runs out.
void AddCementSilo(Build& b) {
  const float roof = b.top - 0.15f, half = kHalf - 0.04f,
              belly = b.design.gear.axles.front() + 1.5f;
  const Ring front{kNose - 0.7f, 1.9f, roof - 0.1f, 0.95f},
      back{b.tail + 0.75f, 1.8f, roof - 0.1f, 1};
  const MeshData silo =
      Vessel({front, {belly + 0.8f, 1.05f, roof, half}, {belly - 0.8f, 1.05f, roof, half}, back},
             0.6f, b.Tint(0));
  b.body.paint.Add(silo);
  for (float z : {front.z - 0.5f, back.z + 0.9f}) {
    Paint(b, silo, {z - 0.45f, 0}, {z + 0.15f, b.top}, b.Tint(1));
    Paint(b, silo, {z + 0.25f, 0}, {z + 0.42f, b.top}, b.Tint(2));
  }
  WriteOnSides(b.body, b.design.owner, {half, 2.5f, belly}, {3.6f, 0.6f}, b.Tint(1));
  AddCatwalk(b, roof, 3);
  AddSaddles(b, {front.z - 0.3f, -1.6f, b.design.Bogie(), back.z + 0.3f}, 2.2f);
  AddNameBoard(b, {-0.3f, 1.6f, b.tail + 0.05f}, {1.7f, 0.5f});
  MeshBuilder& m = b.body.In(Finish::Silver);
  m.Cone({0, 1.3f, belly}, {0, 0.5f, belly}, 0.9f, 0.2f, 10);
  m.Paint(palette::kIron).Mirrored([&] {
    m.Tube({{0, 0.55f, belly}, {1.1f, 1.25f, belly - 0.6f}, {1.1f, 1.25f, b.tail + 0.2f}}, 0.06f);
  });
}

}  // namespace boleia::trailer
