#include "art/vehicles/wheels.h"

#include "art/kit/palette.h"
#include "art/vehicles/assembly.h"
#include "art/vehicles/vehicle_colors.h"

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

constexpr int kSlots = 8;
constexpr float kSlotFrom = 0.3f, kSlotTo = 0.72f;  // of the way from the nave to the well

float Radius(Vec3 lyingDown) { return Length(Vec2(lyingDown.x, lyingDown.z)); }

// A single wheel's disc bulges out to the hub; a twin's is deeply dished. `blur`, here and in
// AddAlloy, is how far its slots or spokes have smeared into the mean of their ring as it spins:
// drawn over the disc, that ring costs fewer triangles than rings of its own in the disc would.
void AddDisc(MeshBuilder& m, const WheelDesign& wheel, float face, bool dished, float blur) {
  const float r = RimRadius(wheel), well = face - (dished ? 0.09f : 0.06f),
              nave = face + (dished ? -0.15f : 0.015f);
  const auto shade = [&](float y) { return y < face - 0.03f ? 0.8f : 1; };
  // From the nave (0) to the well (1), as the disc is shaded between them.
  const auto at = [&](float x, float t) {
    return Vec3(x, Lerp(nave, well, t), r * Lerp(0.58f, 0.88f, t));
  };
  const auto plain = [&](float t) { return wheel.rim * Lerp(shade(nave), shade(well), t); };
  const auto disc = m.Here();
  m.Paint(wheel.rim).Smooth(30).Lathe(
      {{r, face - 0.015f}, {r * 0.88f, well}, {r * 0.58f, nave}, {0, nave}}, kRound);
  m.Shade([&](const Vertex& v) { return shade(v.position.y); }, disc);
  const float cap = face + (dished ? 0 : 0.07f);
  m.Paint(wheel.hub).Smooth().Lathe({{r * 0.36f, nave}, {r * 0.28f, cap}, {0, cap + 0.012f}}, 8);
  // Of the band that they sweep, about its middle: the slots are 5 cm wide.
  const float covered = std::min(1.0f, kSlots * 0.052f / (2 * kPi * at(0, 0.51f).z));
  const auto mean = [&](float t) { return Lerp(plain(t), palette::kUnderside, covered); };
  // The nuts cover a ring as wide as one by the share of their area.
  const float bolt = 0.018f, bolts = r * 0.47f;
  const Color nuts = Lerp(plain(0), palette::kIron, kSlots * bolt / (2 * kPi * bolts));
  if (blur > 0) {
    const auto band = m.Here();
    const Vec3 from = at(0, kSlotFrom), to = at(0, kSlotTo);
    m.Lathe({{to.z, to.y + 0.004f}, {from.z, from.y + 0.004f}}, kRound);
    m.Edit(
        [&](Vertex& v) {
          const float t = Radius(v.position) > (from.z + to.z) / 2 ? kSlotTo : kSlotFrom;
          v.color = Lerp(plain(t), mean(t), blur);
        },
        band);
    m.Paint(Lerp(plain(0), nuts, blur))
        .Lathe({{bolts + bolt, nave + 0.004f}, {bolts - bolt, nave + 0.004f}}, kRound);
  }
  if (blur >= 1) return;
  Around(m, kSlots, [&] {
    const Vec3 lift = kUp * 0.008f;
    m.Paint(Lerp(palette::kUnderside, mean(0.51f), blur))
        .Polygon({at(-0.022f, kSlotFrom) + lift, at(0.022f, kSlotFrom) + lift,
                  at(0.03f, kSlotTo) + lift, at(-0.03f, kSlotTo) + lift},
                 kUp);
    m.Paint(Lerp(palette::kIron, nuts, blur))
        .Polygon(AtY(Ellipse({0, bolts}, Vec2(bolt), 4), nave + 0.008f), kUp);
  });
}

void AddAlloy(MeshBuilder& m, const WheelDesign& wheel, float face, float blur) {
  const float r = RimRadius(wheel);
  m.Paint(wheel.rim).Lathe({{r, face - 0.015f}, {r * 0.88f, face - 0.01f}}, kRound);
  m.Lathe({{r * 0.3f, face}, {0, face + 0.015f}}, 8);
  // Each spoke is 1.5 r / spokes wide.
  const auto smear = [&](Vertex& v) {
    const float covered =
        std::min(1.0f, 1.5f * r / (2 * kPi * std::max(Radius(v.position), 1e-3f)));
    v.color = Lerp(v.color.ToColor(), Lerp(palette::kUnderside, wheel.rim, covered), blur);
  };
  const auto depth = [&](float share) {
    return Vec2(r * 0.88f * share, Lerp(face - 0.06f, face - 0.01f, share));
  };
  // Blurred, in rings, so that its colour can follow the spokes' share of each.
  Outline profile{depth(1), depth(0)};
  if (blur > 0) profile.insert(profile.begin() + 1, {depth(0.62f), depth(0.36f)});
  const auto under = m.Here();
  m.Paint(palette::kUnderside).Lathe(profile, kRound);
  m.Edit(smear, under);
  if (blur >= 1) return;
  const auto spokes = m.Here();
  Around(m, wheel.spokes, [&] {
    const float half = r * 0.75f / wheel.spokes;
    m.Paint(wheel.rim).Polygon({{-half, face, 0},
                                {half, face, 0},
                                {half, face - 0.008f, r * 0.9f},
                                {-half, face - 0.008f, r * 0.9f}},
                               kUp);
  });
  m.Edit(smear, spokes);
}

// One look of the axle's left wheel, or its right.
MeshData BuildWheel(const Axle& axle, bool right, float blur) {
  const WheelDesign& wheel = *axle.wheel;
  MeshBuilder m;
  const float face = axle.width / 2;
  AddTyre(m, wheel, face, true);
  if (axle.twin) AddTyre(m, wheel, face - wheel.width - kTwinGap, false);
  if (wheel.spokes > 0)
    AddAlloy(m, wheel, face, blur);
  else
    AddDisc(m, wheel, face, axle.twin, blur);
  m.PlanarUv({-wheel.radius, 0, -wheel.radius}, kRight / (2 * wheel.radius),
             kForward / (2 * wheel.radius));
  MeshData turned;
  turned.Append(m.mesh, Pose{{}, Euler(0, 0, right ? -90 : 90)}.Matrix());
  return turned;
}

}  // namespace

Axle BuildAxle(const WheelDesign& wheel, float z, float width, bool twin) {
  Axle axle{.z = z,
            .radius = wheel.radius,
            .width = twin ? wheel.width * 2 + kTwinGap : wheel.width,
            .wheel = std::make_shared<const WheelDesign>(wheel),
            .twin = twin};
  axle.track = width - axle.width;
  axle.slotPeriod = 360.0f / static_cast<float>(wheel.spokes > 0 ? wheel.spokes : kSlots);
  axle.leftWheel = BuildWheel(axle, false, 0);
  axle.rightWheel = BuildWheel(axle, true, 0);
  return axle;
}

std::vector<MeshData> BlurredWheels(const Axle& axle, bool right) {
  std::vector<MeshData> looks;
  for (const float blur : kRimBlurs) looks.push_back(BuildWheel(axle, right, blur));
  return looks;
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
