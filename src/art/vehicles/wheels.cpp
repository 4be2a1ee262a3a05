#include "art/vehicles/wheels.h"

#include "art/kit/palette.h"
#include "art/vehicles/assembly.h"

// A wheel is built lying down, with its outer face up.
namespace boleia {
namespace {

constexpr int kRound = 16;
constexpr float kTwinGap = 0.04f;

float RimRadius(const WheelDesign& wheel) {
  return wheel.radius * (wheel.spokes > 0 ? 0.66f : 0.6f);
}

void AddTyre(MeshBuilder& m, const WheelDesign& wheel, float face, bool outer) {
  const float r = wheel.radius, back = face - wheel.width, shoulder = wheel.width * 0.16f;
  Outline profile{{0, back}, {r, back + shoulder / 2}, {r, face - shoulder}};
  if (outer)
    profile.insert(profile.end(), {{r * 0.9f, face}, {RimRadius(wheel), face - 0.015f}});
  else
    profile.push_back({0, face});
  const auto tyre = m.Here();
  m.Paint(palette::kRubber).Lathe(profile, kRound);
  // The tread is dustier than the walls.
  m.Shade([&](const Vertex& v) { return Lerp(1.45f, 0.95f, std::abs(v.normal.y)); }, tyre);
}

void Around(MeshBuilder& m, int count, const std::function<void()>& build) {
  for (int i = 0; i < count; ++i) {
    const auto turned = m.At({}, {0, 360.0f * i / count, 0});
    build();
  }
}

// A single wheel's disc bulges out to the hub; a twin's is deeply dished.
void AddDisc(MeshBuilder& m, const WheelDesign& wheel, float face, bool dished) {
  const float r = RimRadius(wheel), well = face - (dished ? 0.09f : 0.06f),
              nave = face + (dished ? -0.15f : 0.015f);
  const auto disc = m.Here();
  m.Paint(wheel.rim).Smooth(30).Lathe(
      {{r, face - 0.015f}, {r * 0.88f, well}, {r * 0.58f, nave}, {0, nave}}, kRound);
  m.Shade([&](const Vertex& v) { return v.position.y < face - 0.03f ? 0.8f : 1; }, disc);
  const float cap = face + (dished ? 0 : 0.07f);
  m.Paint(wheel.hub).Smooth().Lathe({{r * 0.36f, nave}, {r * 0.28f, cap}, {0, cap + 0.012f}}, 8);
  Around(m, 8, [&] {
    const auto at = [&](float x, float t) {
      return Vec3(x, Lerp(nave, well, t) + 0.008f, r * Lerp(0.58f, 0.88f, t));
    };
    m.Paint(palette::kUnderside)
        .Polygon({at(-0.022f, 0.3f), at(0.022f, 0.3f), at(0.03f, 0.72f), at(-0.03f, 0.72f)}, kUp);
    m.Paint(palette::kIron)
        .Polygon(AtY(Ellipse({0, r * 0.47f}, Vec2(0.018f), 4), nave + 0.008f), kUp);
  });
}

void AddAlloy(MeshBuilder& m, const WheelDesign& wheel, float face) {
  const float r = RimRadius(wheel);
  m.Paint(wheel.rim).Lathe({{r, face - 0.015f}, {r * 0.88f, face - 0.01f}}, kRound);
  m.Lathe({{r * 0.3f, face}, {0, face + 0.015f}}, 8);
  m.Paint(palette::kUnderside).Lathe({{r * 0.88f, face - 0.01f}, {0, face - 0.06f}}, kRound);
  Around(m, wheel.spokes, [&] {
    const float half = r * 0.75f / wheel.spokes;
    m.Paint(wheel.rim).Polygon({{-half, face, 0},
                                {half, face, 0},
                                {half, face - 0.008f, r * 0.9f},
                                {-half, face - 0.008f, r * 0.9f}},
                               kUp);
  });
}

}  // namespace

Axle BuildAxle(const WheelDesign& wheel, float z, float width, bool twin) {
  Axle axle{
      .z = z, .radius = wheel.radius, .width = twin ? wheel.width * 2 + kTwinGap : wheel.width};
  axle.track = width - axle.width;
  MeshBuilder m;
  const float face = axle.width / 2;
  AddTyre(m, wheel, face, true);
  if (twin) AddTyre(m, wheel, face - wheel.width - kTwinGap, false);
  if (wheel.spokes > 0)
    AddAlloy(m, wheel, face);
  else
    AddDisc(m, wheel, face, twin);
  m.PlanarUv({-wheel.radius, 0, -wheel.radius}, kRight / (2 * wheel.radius),
             kForward / (2 * wheel.radius));
  axle.leftWheel.Append(m.mesh, Pose{{}, Euler(0, 0, 90)}.Matrix());
  axle.rightWheel.Append(m.mesh, Pose{{}, Euler(0, 0, -90)}.Matrix());
  return axle;
}

MeshData ContactShadow(const Bounds& body) {
  constexpr float kHeight = 0.04f, kFade = 0.4f, kDarkest = 0.6f;
  const auto ring = [&](float grow) {
    return AtY(
        Rounded(Rectangle(Flat(body.min) - grow, Flat(body.max) + grow), kFade * 1.3f + grow, 2),
        kHeight);
  };
  const Path core = ring(-kFade * 0.6f), edge = ring(kFade);
  MeshBuilder m;
  m.Paint(kBlack.WithAlpha(kDarkest)).Polygon(core, kUp);
  for (size_t i = 0; i < core.size(); ++i) {
    const size_t next = (i + 1) % core.size();
    m.Polygon({core[i], core[next], edge[next], edge[i]}, kUp);
  }
  m.Edit([&](Vertex& v) {
    if (std::find(edge.begin(), edge.end(), v.position) != edge.end()) v.color = kClear;
  });
  return m.Take();
}

void AddAxles(Assembly& a) {
  const VehicleDesign& design = a.design;
  for (int i = 0; i < std::ssize(design.axles); ++i) {
    const bool steered = i < design.steered, twin = design.Heavy() && !steered;
    const float width = twin && design.HasFrame()
                            ? std::max(a.cab.width, design.wheel.radius * 4.9f)
                            : a.cab.width - 0.02f;
    Axle& axle = a.model.axles.emplace_back(BuildAxle(design.wheel, design.axles[i], width, twin));
    axle.steered = steered;
    axle.driven = std::count(design.driven.begin(), design.driven.end(), i) > 0;
  }
}

}  // namespace boleia
