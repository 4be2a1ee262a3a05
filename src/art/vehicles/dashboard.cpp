// The dashboard, its dials and the steering wheel. All is placed from the driver's eye, so the
// dials show through the wheel in every cab.
#include <utility>

#include "art/kit/palette.h"
#include "art/vehicles/assembly.h"

namespace boleia {
namespace {

constexpr Color kDialFace = Color::Hex(0x0E0F12), kNeedle = Color::Hex(0xFF5A2A);
constexpr float kReach = 0.8f;  // from the eye to the dashboard
constexpr float kDialSweep = VehicleModel::kDialSweep;

// Panels are drawn flat in x and y, and look along -z.
void Decal(MeshBuilder& m, const Outline& shape, Color color, int layer) {
  // Each layer lies 1.5 mm nearer the driver than the one below, so shapes on the same spot don't
  // flicker through each other. Layer 4 is at -0.006 and layer 6 at -0.009; the lettering at
  // -0.007 fits between them, over the marks and under the needles.
  m.Paint(color).Polygon(AtZ(shape, -0.0015f * layer), -kForward);
}

Outline Slot(Vec2 centre, Vec2 size) {
  return Rectangle(centre - size / 2.0f, centre + size / 2.0f);
}

// The direction of a reading between 0 and 1.
Vec2 OnDial(float reading) {
  // Half reads straight up, at 90 degrees. 0 lies half a sweep to the left of that and 1 half a
  // sweep to the right, so a rising reading turns clockwise for the driver.
  const float angle = Radians(90 + kDialSweep * (0.5f - reading));
  return {std::cos(angle), std::sin(angle)};
}

Outline Mark(Vec2 direction, float from, float to, float width, float tipWidth) {
  const Vec2 across(-direction.y, direction.x);
  return {direction * from - across * width, direction * to - across * tipWidth,
          direction * to + across * tipWidth, direction * from + across * width};
}

void AddDialFace(Assembly& a, float radius, int marks, bool redAtZero = false) {
  MeshBuilder& m = a.interior;
  Decal(m, Ellipse({}, Vec2(radius * 1.09f), 18), palette::kAluminium, 2);
  Decal(m, Ellipse({}, Vec2(radius), 18), kDialFace, 3);
  for (int i = 0; i <= marks; ++i) {
    const float inner = radius * (i % 2 ? 0.87f : 0.8f), width = i % 2 ? 0.0008f : 0.0015f;
    Decal(m, Mark(OnDial(static_cast<float>(i) / marks), inner, radius * 0.96f, width, width),
          (redAtZero ? i == 0 : i + 2 > marks) ? kNeedle : kWhite, 4);
  }
}

MovingPart AddDial(Assembly& a, const Pose& pose, int fullScale, const char* unit) {
  constexpr float kRadius = 0.068f;
  constexpr int kNumbers = 6;
  const auto placed = a.interior.At(pose);
  AddDialFace(a, kRadius, kNumbers * 2);
  const Vec3 facing = pose.rotation * -kForward;
  for (int i = 0; i <= kNumbers; ++i) {
    const Vec3 at(OnDial(static_cast<float>(i) / kNumbers) * kRadius * 0.6f, -0.007f);
    // The division is whole, so a full scale must be a multiple of 6 to print true numbers: 150
    // gives 0, 25, 50 up to 150, and 30 gives steps of 5.
    a.Write(std::to_string(fullScale * i / kNumbers), pose * at, facing, {0.026f, 0.018f}, kWhite);
  }
  a.Write(unit, pose * Vec3(0, -kRadius * 0.66f, -0.007f), facing, {0.04f, 0.015f},
          palette::kAluminium);
  MeshBuilder needle;
  // Drawn at reading 0 in its own mesh, about the dial's centre, so that turning the part about
  // its z axis moves it over the marks. The short end reaches 12 mm past the pivot.
  Decal(needle, Mark(OnDial(0), -0.012f, kRadius * 0.88f, 0.003f, 0.001f), kNeedle, 6);
  Decal(needle, Ellipse({}, Vec2(0.009f), 8), palette::kGreyPlastic, 7);
  return {needle.Take(), pose};
}

// The coolant on the left, always warm, and the fuel on the right.
void AddSmallDials(Assembly& a, const Pose& panel) {
  for (float side : kSides) {
    const bool fuel = side > 0;
    const Pose pose = panel * Pose{{side * 0.203f, -0.03f, 0}, {}};
    const auto placed = a.interior.At(pose);
    AddDialFace(a, 0.028f, 4, fuel);
    MeshBuilder needle;
    // The coolant needle is baked into the interior at 0.43 and cannot move. The fuel needle is
    // drawn at full, not at 0 like those of AddDial, so its turn has to be counted from 1
    // downwards.
    Decal(fuel ? needle : a.interior, Mark(OnDial(fuel ? 1 : 0.43f), 0, 0.023f, 0.002f, 0.001f),
          kNeedle, 5);
    if (fuel) a.model.fuelNeedle = {needle.Take(), pose};
  }
}

// Below the tell-tales, between the two large dials.
void AddGearWindow(Assembly& a, const Pose& panel) {
  constexpr Vec2 kCentre{0, -0.076f}, kRoom{0.04f, 0.024f};
  {
    const auto placed = a.interior.At(panel);
    Decal(a.interior, Rounded(Slot(kCentre, kRoom + Vec2(0.008f)), 0.004f, 1), kDialFace, 2);
  }
  a.model.gearWindow = {"",
                        {panel * Vec3(kCentre, -0.007f), LookRotation(panel.rotation * -kForward)},
                        kRoom,
                        Color::Hex(0xFFD580)};
}

void AddInstruments(Assembly& a, Vec3 eye) {
  MeshBuilder& m = a.interior;
  const Pose panel{eye + Vec3(0, -0.355f, kReach - 0.04f), Euler(18, 0, 0)};
  const Outline hood =
      Rounded({{-0.27f, -0.11f}, {0.27f, -0.11f}, {0.235f, 0.1f}, {-0.235f, 0.1f}}, 0.06f, 3);
  {
    const auto placed = m.At(panel);
    const Outline inner = Inset(hood, 0.014f);
    Outline tail = hood;
    for (Vec2& p : tail) p *= Vec2(0.9f, 0.8f);
    // From the panel at z = 0 the shell comes 35 mm towards the driver, turns over a 14 mm lip and
    // runs back to a smaller tail. The dials lie in that recess: their topmost layer, 7, is only
    // 10.5 mm out.
    m.Paint(a.design.dash * 0.8f)
        .Loft({AtZ(inner, 0), AtZ(inner, -0.035f), AtZ(hood, -0.035f), AtZ(hood, 0.05f),
               AtZ(tail, 0.16f)});
    Decal(m, inner, a.cab.classic ? Color::Hex(0x5A3A22) : palette::kBlackPlastic, 1);
    float y = 0.055f;
    for (uint32_t lamp : {0x2F8F4A, 0xB8862A, 0x2F5FA8, 0x9A2A24}) {
      Decal(m, Slot({0, y}, {0.016f, 0.011f}), Color::Hex(lamp), 2);
      y -= 0.03f;
    }
  }
  AddSmallDials(a, panel);
  AddGearWindow(a, panel);
  const bool heavy = a.design.Heavy();
  // The scales are set first because the dials below print their numbers from them. The rpm dial
  // counts in hundreds: 3000 becomes 30 and is numbered 0, 5, 10 up to 30.
  a.model.speedDialKmh = heavy ? 150 : 180;
  a.model.rpmDialRpm = heavy ? 3000 : 6000;
  a.model.speedNeedle = AddDial(a, panel * Pose{{-0.09f, 0, 0}, {}}, a.model.speedDialKmh, "km/h");
  a.model.rpmNeedle = AddDial(a, panel * Pose{{0.09f, 0, 0}, {}}, a.model.rpmDialRpm / 100, "rpm");
}

void AddVent(MeshBuilder& m, Vec2 centre) {
  Decal(m, Slot(centre, {0.13f, 0.065f}), kDialFace, 2);
  for (float y : {-0.018f, 0.0f, 0.018f})
    Decal(m, Slot(centre + Vec2(0, y), {0.12f, 0.005f}), palette::kSteel, 3);
}

// The decals rely on the placement that AddConsole holds, while Write needs the same pose handed
// in. The two must agree, or the station's name leaves its display.
void AddRadio(Assembly& a, const Pose& console) {
  MeshBuilder& m = a.interior;
  const bool classic = a.cab.classic;
  Decal(m, Slot({0, -0.005f}, {0.28f, 0.07f}), kDialFace, 2);
  Decal(m, Slot({0, -0.005f}, {0.15f, 0.04f}), Color::Hex(classic ? 0x5E4516 : 0x14425C), 3);
  a.Write(classic ? "AM 780" : "FM 98,5", console * Vec3(0, -0.005f, -0.007f),
          console.rotation * -kForward, {0.13f, 0.034f},
          classic ? palette::kAmber : Color::Hex(0x9BE3FF));
  for (float side : kSides) {
    AddVent(m, {side * 0.075f, 0.075f});
    Decal(m, Ellipse({side * 0.108f, -0.005f}, Vec2(0.016f), 8), palette::kAluminium, 3);
  }
}

// Its home screen: a row of tiles under a title bar.
void AddTouchScreen(MeshBuilder& m) {
  Decal(m, Rounded(Slot({0, 0.032f}, {0.3f, 0.16f}), 0.012f, 1), kDialFace, 2);
  Decal(m, Slot({0, 0.032f}, {0.275f, 0.135f}), Color::Hex(0x16344F), 3);
  Decal(m, Slot({-0.07f, 0.083f}, {0.11f, 0.008f}), Color::Hex(0x9BE3FF), 4);
  float x = -0.087f;
  for (uint32_t tile : {0x2FA36B, 0xFFB020, 0x3F9BE0}) {
    Decal(m, Rounded(Slot({x, 0.02f}, {0.075f, 0.085f}), 0.01f, 1), Color::Hex(tile), 4);
    // The number of sides makes the icon: the tiles stand at x = -0.087, 0.001 and 0.089, giving a
    // triangle, a diamond and a near circle. The middle one is not quite at 0, hence the test
    // against 0.01.
    Decal(m, Ellipse({x, 0.03f}, Vec2(0.018f), x < 0 ? 3 : x > 0.01f ? 10 : 4), kWhite, 5);
    Decal(m, Slot({x, -0.005f}, {0.045f, 0.005f}), kWhite, 5);
    x += 0.088f;
  }
}

// Vents, radio and switches, turned towards the driver in a modern cab.
void AddConsole(Assembly& a, Vec3 eye) {
  MeshBuilder& m = a.interior;
  const bool classic = a.cab.classic;
  const Pose pose{eye + Vec3(0.5f, -0.46f, kReach - (classic ? 0.03f : 0.09f)),
                  Euler(12, classic ? 0 : 16, 0)};
  const auto placed = m.At(pose);
  m.Paint(a.design.dash * 0.85f).Box({0, -0.04f, 0.11f}, {0.38f, 0.38f, 0.22f}, 0.025f);
  Decal(m, Rounded(Slot({0, -0.02f}, {0.32f, 0.28f}), 0.02f, 1),
        classic ? Color::Hex(0x5A3A22) : palette::kSteel, 1);
  if (a.cab.touchScreen) {
    AddTouchScreen(m);
  } else {
    AddRadio(a, pose);
  }
  for (int i = -2; i <= 2; ++i) {
    Decal(m, Slot({i * 0.055f, -0.085f}, {0.036f, 0.045f}),
          i == 0 ? palette::kSignRed : palette::kBlackPlastic, 2);
    Decal(m, Slot({i * 0.055f, -0.075f}, {0.016f, 0.006f}), kWhite, 3);
  }
}

void AddFascia(Assembly& a, Vec3 eye) {
  const Cab& cab = a.cab;
  MeshBuilder& m = a.interior;
  const float half = cab.Half() - 0.04f, z = eye.z + kReach,
              top = std::min(cab.belt + 0.03f, eye.y - 0.3f);
  const float foot = std::max(eye.y - 1.11f, cab.sill + 0.04f);
  // Its front edge follows the curve of the windscreen; below that it leaves room for a dent.
  std::vector<Path> sections;
  for (float across : {-1.0f, -0.85f, -0.4f, 0.4f, 0.85f, 1.0f}) {
    // The bow grows with the square of the way out. With a bow of 0.1 and a corner of 0.2, the
    // edge is 0.056 behind the front at 0.4 and 0.23 behind it at the very side.
    const float glass = cab.front - cab.bow * across * across -
                        (std::abs(across) == 1 ? cab.corner * 0.6f : cab.corner * 0.15f) - 0.01f;
    const float edge = std::max(glass, z + 0.1f);
    sections.push_back(AtX({{edge, cab.belt + 0.025f},
                            {z + 0.06f, top + 0.015f},
                            {z, top - 0.03f},
                            {z, top - 0.26f},
                            {z + 0.08f, top - 0.36f},
                            {z + 0.16f, foot},
                            {z + 0.17f, cab.belt - 0.05f}},
                           across * half));
  }
  const auto fascia = m.Here();
  m.Paint(a.design.dash)
      .Smooth(40)
      .Loft(sections)
      .Smooth()
      .DarkenBelow(top - 0.5f, top - 0.05f, 0.4f, fascia);
  // The face is upright from 3 to 26 cm below the top. The tallest strip, 20 cm round this origin,
  // covers 4 to 24 cm, so it lies flat on it.
  const auto face = m.At({0, top - 0.14f, z});
  Decal(m, Slot({}, {half * 2, cab.classic ? 0.2f : 0.025f}), a.design.colors[0] * 0.85f, 1);
  for (float side : kSides) AddVent(m, {side * (half - 0.16f), 0.055f});
  // The origin is the middle of the cab, so the minus sign puts this across from the driver: an
  // eye at x = -0.4 gives 0.34.
  Decal(m, Rounded(Slot({-eye.x * 0.85f, -0.04f}, {0.4f, 0.11f}), 0.02f, 1), a.design.dash * 0.7f,
        2);
  Decal(m, Slot({-eye.x * 0.85f, -0.015f}, {0.08f, 0.015f}), palette::kAluminium, 3);
}

void AddSteering(Assembly& a, Vec3 eye) {
  const bool classic = a.cab.classic;
  const float radius = a.design.Heavy() ? 0.225f : 0.19f, grip = classic ? 0.014f : 0.018f;
  // 0.87 is the cosine of the 30 degree tilt, so the top of the rim is 19.5 cm below the eye for
  // either radius, and the dials keep their place behind the wheel.
  const Pose pivot{eye + Vec3(0, -0.195f - radius * 0.87f, 0.5f), Euler(30, 0, 0)};
  MeshBuilder m;
  {
    const auto upright = m.At({}, {90, 0, 0});
    m.Paint(classic ? 0xDCCFB0 : 0x26282C).Smooth(80).Lathe(Arc({radius, 0}, grip, 0, 360, 5), 22);
  }
  const std::vector<float> spokes =
      classic ? std::vector{-12.0f, 192.0f, 270.0f} : std::vector{-4.0f, 184.0f, 235.0f, 305.0f};
  for (float angle : spokes) {
    const auto turned = m.At({}, {0, 0, angle});
    m.Paint(classic ? palette::kAluminium : palette::kIron)
        .Beam({0, 0, 0.03f}, {radius, 0, 0}, {0.014f, classic ? 0.022f : 0.04f});
  }
  m.Paint(palette::kBlackPlastic)
      .ExtrudeZ(Ellipse({0, -0.012f}, {classic ? 0.05f : 0.095f, classic ? 0.05f : 0.068f}, 10),
                -0.012f, 0.05f, 0.012f);
  // The boss reaches out to -0.012, the depth of layer 8, so these need layers 10 and 11 to lie in
  // front of it.
  Decal(m, Ellipse({0, -0.012f}, Vec2(0.022f), 12), palette::kAluminium, 10);
  Decal(m, Ellipse({0, -0.012f}, Vec2(0.017f), 12), a.design.colors[0], 11);
  // The wheel keeps its own mesh, centred on the pivot, so it can turn without the column and
  // stalks, which go into the interior below.
  a.model.steeringWheel = {m.Take(), pivot};
  a.model.steeringWheelRadius = radius;

  MeshBuilder& cab = a.interior.Paint(palette::kBlackPlastic);
  cab.Cylinder(pivot * Vec3(0, 0, 0.05f), pivot * Vec3(0, 0, 0.45f), 0.04f, 6);
  for (float side : kSides)
    cab.Cylinder(pivot * Vec3(0, 0, 0.1f), pivot * Vec3(side * 0.17f, 0.025f, 0.07f), 0.008f, 4);
  const Vec3 knob = eye + Vec3(0.38f, -0.58f, 0.38f);
  cab.Sphere(knob, 0.03f, 6).Cone(knob, knob + Vec3(0.03f, -0.42f, 0.1f), 0.008f, 0.025f, 4);
}

}  // namespace

void AddDashboard(Assembly& a) {
  const Vec3 eye = a.model.mounts.eye;
  // It is kept apart from the rest, with its words: a dent must not move a dial off its needle.
  MeshBuilder rest = std::exchange(a.interior, {});
  std::vector<Inscription> otherWords = std::exchange(a.model.inscriptions, {});
  AddFascia(a, eye);
  AddInstruments(a, eye);
  AddConsole(a, eye);
  AddSteering(a, eye);
  // One step takes out the finished dashboard and puts the earlier interior back. Without it, the
  // parts set aside in `rest` would be lost and later ones would join the dashboard.
  a.model.dashboard = std::exchange(a.interior, std::move(rest)).Take();
  a.model.dashboardInscriptions = std::exchange(a.model.inscriptions, std::move(otherWords));
}

}  // namespace boleia
