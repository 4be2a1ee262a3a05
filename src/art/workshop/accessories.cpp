/*
 * Builds a vehicle's add-on parts as meshes, sized from the model's bounds, mounts and axles or
 * from the design's cab, so that the same code fits vehicles of different shapes. Most functions
 * draw into a MeshBuilder of their own, one side at a time inside Mirrored, and hand the result
 * over with Take; no state is kept between calls. The apron and its words agree because both
 * measure with ApronSize. Where a size comes from the first or last axle, the model must have at
 * least one.
 */
#include "art/workshop/accessories.h"

#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "art/kit/stencil.h"
#include "art/vehicles/vehicle_colors.h"

namespace boleia::accessory {
namespace {

using namespace palette;

// Of roof gear, against a truck's.
float SizeOf(const VehicleModel& model) { return model.axles.front().radius / 0.5f; }

// As wide as the axle over both tyres, and long enough to stop a fifth of a wheel radius above the
// ground. With radius 0.5 and a high tail, ApronTop is at 0.75 and the apron is 0.65 long, so its
// hem hangs at 0.1.
Vec2 ApronSize(const VehicleModel& model) {
  const Axle& axle = model.axles.back();
  return {axle.track + axle.width, ApronTop(model).y - 0.2f * axle.radius};
}

// One lick of flame, thinning and curling up as it runs back from `root`.
void AddTongue(MeshData& layer, const MeshData& sheet, Vec2 root, Vec2 size, Color color) {
  constexpr int kSteps = 7;
  constexpr float kLift = 0.014f;  // over the livery
  const auto edge = [&](int step, float side) {
    const float t = static_cast<float>(step) / kSteps;
    const float wave = 0.55f * t * t - 0.38f * std::sin(t * 2 * kPi) * t;
    // The width shrinks to nothing at t = 1 but for the last term, which holds the two edges 0.008
    // of the height apart, so the final piece keeps four distinct corners.
    return root + size * Vec2(-t, wave + side * 0.5f * (1 - t * t) + side * 0.004f);
  };
  for (int i = 0; i < kSteps; ++i) {
    const Outline piece{edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)};
    layer.Append(Print(sheet, Projection::Sides, piece, color, kLift));
  }
}

float InsideOfWheel(const Axle& axle) { return (axle.track - axle.width) / 2 - 0.12f; }

}  // namespace

Vec3 ApronTop(const VehicleModel& model) {
  return {0, std::min(model.mounts.tail.y - 0.12f, model.axles.back().radius * 1.5f),
          model.bounds.min.z - 0.05f};
}

MeshData Apron(const VehicleModel& model) {
  const Vec2 size = ApronSize(model);
  const float half = size.x / 2;
  MeshBuilder m;
  m.Paint(kRubber).Span({-half, -size.y, -0.01f}, {half, 0, 0.01f});
  m.Paint(kChrome).Span({-half, -0.04f, -0.025f}, {half, 0.01f, 0.08f}, 0.008f);
  constexpr int kChecks = 14;
  for (int i = 0; i < kChecks; ++i) {
    // The checks fill the lowest 14% and stand 6 mm out of the rubber on both faces, so the two
    // never share a plane.
    const float x = -half + size.x * i / kChecks;
    m.Paint(i % 2 ? kSignWhite : kSignRed)
        .Span({x, -size.y, -0.016f}, {x + size.x / kChecks, -size.y * 0.86f, 0.016f});
  }
  return m.Take();
}

// Measured from the same origin as Apron, and turned to be read from behind. Centred at 0.46 of
// the height and 0.6 tall, it spans 0.16 to 0.76, clear of the checks that begin at 0.86.
Inscription ApronWords(const VehicleModel& model) {
  const Vec2 size = ApronSize(model);
  return {"REI DA ESTRADA",
          {{0, -size.y * 0.46f, -0.02f}, Euler(0, 180, 0)},
          size * Vec2(0.86f, 0.6f),
          kAmber};
}

MeshData Fairing(const VehicleDesign& design, const VehicleModel& model) {
  const Bounds& flank = model.mounts.skirt;
  const float radius = design.wheel.radius, half = flank.max.x, low = radius * 0.5f;
  const float top = design.HasFrame() ? flank.max.y + 0.02f : design.cab.sill + radius * 0.3f;
  // `rake` draws the lower corners in by a fifth of the height. The stripe and the tube start from
  // those corners too, so they don't stick out past the slanting ends.
  const float back = flank.min.z - 0.03f, front = flank.max.z + 0.08f, rake = (top - low) * 0.2f;
  MeshBuilder m;
  m.Mirrored([&] {
    m.Paint(design.colors[0])
        .ExtrudeX({{back, top}, {front, top}, {front - rake, low}, {back + rake, low}},
                  half - 0.08f, half + 0.045f, 0.025f);
    const float stripe = Lerp(low, top, 0.62f);
    m.Paint(design.colors[1])
        .Span({half, stripe, back + rake}, {half + 0.052f, Lerp(low, top, 0.8f), front - rake});
    m.Paint(kChrome).Cylinder({half + 0.04f, low, back + rake}, {half + 0.04f, low, front - rake},
                              0.028f, 6);
  });
  const float nose = model.mounts.bumper.z + 0.06f, chin = design.cab.bumper.bottom;
  const float tail = nose - radius * 1.1f, corner = design.cab.corner + design.cab.bow + 0.1f;
  const Outline plan = Rounded(Rectangle({-half, tail}, {half, nose}), std::min(corner, 0.25f), 3);
  m.Paint(design.colors[0]).ExtrudeY(plan, chin * 0.6f, chin + 0.02f, 0.02f);
  // The negative inset grows the outline, so the black lip shows 4 cm beyond the painted part
  // above it.
  m.Paint(kBlackPlastic).ExtrudeY(Inset(plan, -0.04f), chin * 0.6f - 0.03f, chin * 0.6f);
  return m.Take();
}

// The layers share their roots but shrink by 1, 0.9, 0.65 and 0.4, so the hotter colours lie
// inside the darker ones. `layer` indexes kHeat and must be below kFlameLayers.
MeshData Flames(const VehicleDesign& design, const VehicleModel& model, size_t layer) {
  constexpr uint32_t kHeat[kFlameLayers] = {0x3A0A06, 0xE8300C, 0xFF8A10, 0xFFE24A};
  constexpr float kReach[] = {0.78f, 1, 0.86f, 0.6f};  // of each tongue, from the lowest
  const Cab& cab = design.cab;
  const float low = Lerp(cab.sill, cab.belt, 0.3f), high = cab.belt - 0.04f;
  const float length = std::min(cab.Nose() - cab.Back(), 5.5f) * 0.92f;
  const float pitch = (high - low) / std::size(kReach);
  // The paint cut down to the cab's side, which the tongues are then printed on, so they follow
  // its shape and end where it does.
  const MeshData sheet = Print(model.paint, Projection::Sides,
                               Rectangle({cab.Back(), cab.sill}, {cab.Nose(), high}), kWhite, 0);
  const float size = layer == 0 ? 1 : 1.15f - 0.25f * layer;
  MeshData flames;
  for (size_t i = 0; i < std::size(kReach); ++i) {
    AddTongue(flames, sheet, {cab.Nose(), low + pitch * (i + 0.2f)},
              Vec2(length * kReach[i], pitch * 1.5f) * size, Color::Hex(kHeat[layer]));
  }
  return flames;
}

MeshData Horns(const VehicleModel& model) {
  const Bounds& roof = model.mounts.roof;
  MeshBuilder m;
  m.Mirrored([&] {
    // `placed` and `along` are not read again: they are held for their lifetimes, while the
    // drawing below uses their transforms.
    const auto placed = m.At({roof.max.x - 0.06f, roof.max.y, roof.max.z}, {}, Vec3(SizeOf(model)));
    m.Paint(kBlackPlastic).Span({-0.2f, -0.04f, -0.5f}, {0.04f, 0.1f, -0.4f}, 0.015f);
    for (const auto& [x, length] : {std::pair{0.02f, 0.85f}, {-0.19f, 0.68f}}) {
      const auto along = m.At({x, 0.14f, -0.65f}, {90, 0, 0});
      m.Paint(kChrome).Lathe({{0, 0},
                              {0.06f, 0},
                              {0.06f, 0.07f},
                              {0.024f, 0.09f},
                              {0.034f, length * 0.7f},
                              {0.06f, length * 0.9f},
                              {0.11f, length}},
                             8);
      // The mouth is a cone from the rim back to the axis, which closes the bell.
      m.Paint(kSignRed * 0.7f).Lathe({{0.11f, length}, {0, length * 0.88f}}, 8);
    }
  });
  return m.Take();
}

MeshData Antennas(const VehicleDesign& design) {
  const Cab& cab = design.cab;
  // The foot is 4 cm over the header, so the tip ends 1.54 m above the roof of a heavy vehicle and
  // 1.04 m above that of others.
  const float length = cab.roof - cab.header + (design.Heavy() ? 1.5f : 1);
  const Vec3 wall(cab.HalfAt(cab.header) - 0.04f, cab.header + 0.04f,
                  cab.FrontAt(cab.header) - cab.bow - cab.corner - 0.1f);
  const Vec3 foot = wall + kRight * 0.14f;
  // From the foot at t = 0 to the tip at t = 1. The squared term bends the whip back ever faster,
  // by 0.3 of its length at the tip.
  const auto along = [&](float t) { return foot + Vec3(0.05f * t, t, -0.3f * t * t) * length; };
  MeshBuilder m;
  m.Mirrored([&] {
    m.Paint(kChrome).Beam(wall, foot, Vec2(0.04f)).Cylinder(foot, along(0.14f), 0.032f, 6);
    m.Paint(kSignWhite).Tube({foot, along(0.3f), along(0.55f), along(0.8f), along(1)}, 0.014f, 4);
    m.Paint(kSignRed).Cylinder(along(0.3f), along(0.4f), 0.026f, 6).Sphere(along(1), 0.04f, 6);
    // Marks where the pennant starts, so that TwoSided gives backs to its two triangles and not to
    // the closed shapes before them.
    const auto pennant = m.Here();
    const Vec3 tip = along(0.88f) - kForward * 0.45f;
    m.Paint(0x1F9A4A).Triangle(along(0.98f), along(0.89f), tip);
    m.Paint(kYellowBlossom).Triangle(along(0.89f), along(0.8f), tip).TwoSided(pennant);
  });
  return m.Take();
}

MeshData RoofWing(const VehicleDesign& design, const VehicleModel& model) {
  const Bounds& roof = model.mounts.roof;
  // Divided by the scale that `placed` multiplies in again, so the wing fits the real roof: 0.84 +
  // 0.06 at scale 0.75 is 1.2 here and 0.9 once placed.
  const float size = SizeOf(model), half = (roof.max.x + 0.06f) / size;
  MeshBuilder m;
  const auto placed = m.At({0, roof.max.y, roof.min.z}, {}, Vec3(size));
  m.Paint(design.colors[0])
      .ExtrudeX({{0.55f, 0.2f}, {0.35f, 0.3f}, {-0.12f, 0.46f}, {-0.1f, 0.4f}, {0.3f, 0.21f}},
                -half, half);
  m.Mirrored([&] {
    m.Paint(design.colors[1])
        .ExtrudeX({{0.62f, 0.14f}, {0.4f, 0.36f}, {-0.2f, 0.56f}, {-0.08f, 0.24f}}, half,
                  half + 0.03f);
    m.Paint(kBlackPlastic)
        .Beam({half / 2, -0.03f, 0.32f}, {half / 2, 0.32f, 0.16f}, {0.04f, 0.14f});
  });
  return m.Take();
}

MeshData RoofDeflector(const VehicleDesign& design, const VehicleModel& model) {
  const Bounds& roof = model.mounts.roof;
  const float length = std::min(roof.Extent().z - 0.05f, 2.0f), foot = roof.max.y - 0.04f;
  // Aims for a top near 4.1 m, so a roof at 3.5 gets 0.6. Squaring the scale shrinks it fast on
  // small wheels: radius 0.35 leaves 0.49 of it.
  const float height = Clamp(4.1f - roof.max.y, 0.3f, 0.75f) * SizeOf(model) * SizeOf(model);
  std::vector<Path> ribs;
  for (const Vec3 rib :
       {Vec3(0.5f, 0.1f, 1), Vec3(0.64f, 0.45f, 0.8f), Vec3(0.85f, 0.8f, 0.45f), Vec3(1, 1, 0)}) {
    const float half = roof.max.x * rib.x, top = foot + height * rib.y;
    const Outline section{{-half, foot}, {-half * 0.92f, top}, {half * 0.92f, top}, {half, foot}};
    ribs.push_back(AtZ(Rounded(section, height * rib.y * 0.3f), roof.min.z + length * rib.z));
  }
  MeshBuilder m;
  // A copy, because the stripes are added to `m` while they are printed from the shell.
  const MeshData shell = m.Paint(design.colors[0]).Loft(ribs).mesh;
  for (const float x : {-0.26f, 0.06f}) {
    const Outline stripe = Rectangle({x, roof.min.z + 0.02f}, {x + 0.2f, roof.max.z});
    m.Add(Print(shell, Projection::Plan, stripe, design.colors[1], 0.008f));
  }
  return m.Take();
}

MeshData LightStrips(const VehicleDesign& design, const VehicleModel& model) {
  const Bounds& flank = model.mounts.skirt;
  const float half = flank.max.x, y = design.HasFrame() ? flank.min.y : design.cab.sill;
  const Vec3 chin(half * 0.55f, design.cab.bumper.bottom + 0.04f, model.mounts.bumper.z + 0.01f);
  MeshBuilder m;
  m.Add(model.Lamps(Lamp::Head).lenses);
  m.Beam(chin, chin * Vec3(-1, 1, 1), Vec2(0.035f)).Mirrored([&] {
    m.Beam({half + 0.045f, y, flank.min.z + 0.1f}, {half + 0.045f, y, flank.max.z - 0.05f},
           Vec2(0.035f));
  });
  // Must come last, so that the lenses' own colours are overwritten too.
  return m.Edit([](Vertex& v) { v.color = kWhite; }).Take();
}

MeshData CoilSprings(const Axle& axle) {
  constexpr int kTurns = 4, kSteps = kTurns * 5;
  Path coil;
  // Takes 21 points for 20 steps, so the coil ends at its full drop of 0.6 of the wheel radius.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps, angle = 2 * kPi * kTurns * t;
    coil.push_back({InsideOfWheel(axle) + 0.08f * std::cos(angle), -t * axle.radius * 0.6f,
                    0.08f * std::sin(angle)});
  }
  MeshBuilder m;
  return m.Mirrored([&] { m.Paint(kSignRed).Tube(coil, 0.025f, 3); }).Take();
}

MeshData AirBags(const Axle& axle) {
  const Vec3 radii(0.13f, axle.radius * 0.17f, 0.13f);
  MeshBuilder m;
  m.Mirrored([&] {
    // In units of the bag's half height: the upper one spans 0 to 2 and the lower 1.6 to 3.6, so
    // they overlap and look joined.
    for (const float down : {1.0f, 2.6f}) {
      m.Paint(kAmber).Ellipsoid({InsideOfWheel(axle), -radii.y * down, -0.3f}, radii, 6);
    }
  });
  return m.Take();
}

MeshData LeafSprings(const Axle& axle) {
  MeshBuilder m;
  m.Mirrored([&] {
    // Each leaf is half a wheel radius shorter than the one above and 4 cm lower, which leaves 5
    // mm between leaves 3.5 cm thick.
    for (int leaf = 0; leaf < 3; ++leaf) {
      m.Paint(kSteel * (1 - 0.2f * leaf))
          .Box({InsideOfWheel(axle), -0.04f * leaf, 0},
               {0.1f, 0.035f, axle.radius * (2 - 0.5f * leaf)});
    }
  });
  return m.Take();
}

MeshData GroundGlow(const VehicleModel& model) {
  MeshBuilder m;
  m.Add(model.shadow).Edit([](Vertex& v) {
    // Read before the colour is replaced below. Zero alpha marks the shadow's rim, which moves far
    // out and stays clear, while the rest moves little and glows.
    const bool edge = v.color.a == 0;
    // For each axis the shift is x / (|x| + 0.5), which keeps its sign, is 0 on the centre line
    // without dividing by zero, and stays under 1.4 m at the rim. At x = 1.5 the rim moves 1.05 m.
    v.position +=
        Raised(Flat(v.position) / Flat(glm::abs(v.position) + 0.5f) * (edge ? 1.4f : 0.2f), 0.02f);
    v.color = kWhite.WithAlpha(edge ? 0 : 0.5f);
  });
  return m.Take();
}

}  // namespace boleia::accessory
