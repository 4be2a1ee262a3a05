// What is under and behind a truck's cab: frame, axles, tanks, mudguards and the fifth wheel.
#include "art/kit/palette.h"
#include "art/vehicles/assembly.h"
#include "art/vehicles/hull.h"

namespace boleia {
namespace {

// This is the outer face of a rail: springs start here and the locker on the flank ends here.
constexpr float kRail = 0.42f;  // from the centre line
constexpr auto kOpen = MeshBuilder::Ends::Open;

void AddFrame(Assembly& a) {
  const VehicleDesign& design = a.design;
  const float top = design.FrameTop(), depth = design.wheel.radius * 0.52f,
              front = design.axles[0] + 0.5f;
  MeshBuilder& m = a.trim.Paint(design.frame);
  m.Mirrored([&] {
    m.Span({kRail - 0.08f, top - depth, design.tail + 0.04f}, {kRail, top, front});
  });
  // Cross members repeat every 1.1 from the tail and stop at the back of the cab.
  for (float z = design.tail + 0.1f; z < a.cab.Back(); z += 1.1f) {
    m.Paint(design.frame * 0.8f)
        .Box({0, top - depth / 2, z}, {kRail * 2 - 0.1f, depth * 0.8f, 0.1f});
  }
  const float hub = design.wheel.radius;
  m.Paint(palette::kUnderside)
      .Span({-0.34f, hub - 0.05f, a.cab.Back() - 0.4f}, {0.34f, top - 0.03f, front});
  m.Paint(palette::kIron)
      .Cylinder({0, hub + 0.2f, a.cab.Back()}, {0, hub, design.axles.back()}, 0.055f, 5, kOpen);
  // Relies on AddAxles having filled model.axles; the design alone holds only their z.
  for (const Axle& axle : a.model.axles) {
    m.Cylinder({-axle.track / 2, hub, axle.z}, {axle.track / 2, hub, axle.z}, 0.075f, 5, kOpen);
    if (axle.driven) m.Sphere({0, hub, axle.z}, hub * 0.42f, 6);
    // Both edges meet at the two ends, 0.6 from the axle, and are 0.14 apart over it, which gives
    // the spring its tapered shape.
    const Outline spring{{axle.z - 0.6f, top - depth},
                         {axle.z, hub},
                         {axle.z + 0.6f, top - depth},
                         {axle.z, hub + 0.14f}};
    m.Mirrored([&] { m.ExtrudeX(spring, kRail, kRail + 0.08f); });
  }
}

// `side` is -1 or 1, and the tank runs backwards from `front`. Its outer face ends 0.04 inside the
// cab's half width whatever the radius, since the centre moves in by that radius.
void AddFuelTank(Assembly& a, float side, float front, float length) {
  const float r = a.design.wheel.radius * 0.6f;
  const Vec2 centre(side * (a.cab.Half() - r - 0.04f), a.design.FrameTop() - r - 0.02f);
  const auto section = [&](float size) {
    return a.cab.classic ? Ellipse(centre, Vec2(size), 12)
                         : Rounded(Rectangle(centre - size, centre + size), r * 0.5f, 2);
  };
  a.In(a.cab.classic ? Finish::Chrome : Finish::Silver)
      .ExtrudeZ(section(r), front - length, front, 0.04f);
  // The straps are 0.008 larger than the tank's section, or they would be buried in its surface.
  for (float z : {front - length * 0.2f, front - length * 0.8f}) {
    a.In(Finish::Black)
        .Loft({AtZ(section(r + 0.008f), z - 0.03f), AtZ(section(r + 0.008f), z + 0.03f)}, kOpen);
  }
  const Vec3 neck(centre + Vec2(side * 0.5f, 0.8f) * r, front - length * 0.4f);
  a.trim.Cylinder(neck, neck + Vec3(side * 0.04f, 0.08f, 0), 0.05f, 6);
}

// Fuel on both sides, then a locker and air bottles as far as there is room.
void AddFlanks(Assembly& a) {
  // AddChassis must have set the skirt mount, which is the free stretch between the wheels.
  const Bounds& flank = a.model.mounts.skirt;
  const float room = flank.Extent().z, tank = std::min(room, 1.45f), half = a.cab.Half(),
              top = flank.max.y;
  // A short stretch gets no tanks, and no skirts either, even if the design asks for them.
  if (room < 0.5f) return;
  for (float side : kSides) AddFuelTank(a, side, flank.max.z, tank);
  // What is left after the tanks and a gap of 0.1. A room of 1.9 leaves 0.35 and stays empty; 2.6
  // leaves 1.05, of which the locker and bottles use 0.9.
  const float rest = room - tank - 0.1f, z = flank.max.z - tank - 0.1f;
  if (rest > 0.45f) {
    const float back = z - std::min(rest, 0.9f);
    // The locker hangs on the -x side only, and the bottles take the same stretch on the other.
    a.In(Finish::Black).Span({-half + 0.04f, top - 0.52f, back}, {-kRail, top - 0.02f, z}, 0.025f);
    a.In(Finish::Silver).Box({-half + 0.04f, top - 0.18f, (z + back) / 2}, {0.02f, 0.05f, 0.14f});
    for (float y : {top - 0.16f, top - 0.43f}) {
      a.trim.Paint(a.design.frame * 1.2f)
          .Cylinder({half - 0.3f, y, z}, {half - 0.3f, y, back}, 0.125f, 8);
    }
  }
  if (!a.design.Has(Extra::Skirts)) return;
  a.paint.Mirrored([&] {
    a.In(Finish::Paint)
        .Span({half - 0.1f, flank.min.y, flank.min.z}, {half + 0.01f, top, flank.max.z + 0.05f},
              0.04f);
    a.In(Finish::Accent)
        .Span({half, top - 0.24f, flank.min.z + 0.05f}, {half + 0.016f, top - 0.14f, flank.max.z});
  });
}

void AddMudguards(Assembly& a) {
  const bool bare = a.design.body == Bodywork::FifthWheel;
  for (const Axle& axle : a.model.axles) {
    // Axles ahead of the cab's back are skipped; CutArches gives wheels under the panels their
    // arches.
    if (axle.z > a.cab.Back()) continue;
    const float r = axle.radius * 1.19f, outer = (axle.track + axle.width) / 2 + 0.02f;
    Outline guard = Arc({axle.z, axle.radius}, r, 22, 170, 6);
    // The inner arc runs the opposite way, so that appending it closes the guard into one strip
    // 0.04 thick instead of crossing over itself.
    const Outline inside = Arc({axle.z, axle.radius}, r - 0.04f, 170, 22, 6);
    guard.insert(guard.end(), inside.begin(), inside.end());
    MeshBuilder& m = a.In(!bare                                          ? Finish::Black
                          : a.cab.classic || a.design.Has(Extra::Skirts) ? Finish::Paint
                                                                         : Finish::Grey);
    // The guard overhangs the tyre by 0.02 on its outer side and 0.02 on its inner side.
    m.Mirrored([&] { m.ExtrudeX(guard, outer - axle.width - 0.04f, outer); });
  }
}

void AddFifthWheel(Assembly& a) {
  const VehicleDesign& design = a.design;
  // The coupling sits 0.3 ahead of the middle of the unsteered axles. With those at -3 and -4.3
  // that is -3.35; with a single one it is simply 0.3 ahead of it.
  const float top = design.FrameTop() + 0.2f,
              z = (design.axles[design.steered] + design.axles.back()) / 2 + 0.3f;
  // One half of the plate as (x, z), mirrored below. The points from (0.2, -0.55) to (0.05, -0.1)
  // leave a throat that narrows forwards, where the kingpin slides in from behind.
  const Outline plate{{0, 0.45f},     {0.3f, 0.38f},  {0.46f, 0.12f}, {0.44f, -0.22f},
                      {0.3f, -0.55f}, {0.2f, -0.55f}, {0.05f, -0.1f}, {0, 0.02f}};
  a.model.mounts.fifthWheel = Vec3(0, top, z);
  MeshBuilder& m = a.trim;
  m.Paint(palette::kUnderside).Box({0, top - 0.14f, z + 0.1f}, {0.96f, 0.14f, 0.5f});
  m.Paint(0x595C62).Mirrored([&] {
    const auto placed = m.At({0, top, z});
    m.ExtrudeY(plate, -0.07f, 0);
  });
  const float deck = design.FrameTop(), back = a.cab.Back();
  // The walkway is at most 1 long, and is cut shorter where it would come within 0.75 of the
  // coupling's centre.
  const float deckEnd = std::max(z + 0.75f, back - 1.1f);
  a.In(Finish::Silver).Span({-0.55f, deck, deckEnd}, {0.55f, deck + 0.035f, back - 0.1f});
  // The slots lie 0.005 above the walkway's top, which keeps them visible.
  for (float slot = deckEnd + 0.08f; slot < back - 0.2f; slot += 0.12f) {
    a.In(Finish::Grey)
        .Polygon(AtY(Rectangle({-0.48f, slot}, {0.48f, slot + 0.04f}), deck + 0.04f), kUp);
  }
}

// The air and light lines that a trailer plugs into, hung on the back of the cab.
void AddHoses(Assembly& a) {
  const float back = a.cab.Back() - 0.06f, deck = a.design.FrameTop(), hook = deck + 0.85f;
  a.In(Finish::Black).Box({0, hook, back}, {0.7f, 0.08f, 0.1f});
  float x = -0.22f;
  // x takes the values -0.22, 0 and 0.22. The factors on x make the outer lines bulge sideways,
  // while the middle one hangs straight.
  for (uint32_t color : {0xD02A22, 0x1F2023, 0xF0C020}) {
    a.trim.Paint(color).Tube({{x, hook, back},
                              {x, hook - 0.12f, back - 0.2f},
                              {x * 1.3f, deck + 0.3f, back - 0.3f},
                              {x * 1.2f, deck + 0.1f, back - 0.2f},
                              {x, deck + 0.15f, back}},
                             0.022f, 4, kOpen);
    x += 0.22f;
  }
}

void AddExhausts(Assembly& a) {
  auto& exhausts = a.model.mounts.exhausts;
  const Cab& cab = a.cab;
  // Without stacks there is one outlet: to the -x side just ahead of the rear wheels on a frame,
  // or under the tail on a body without one. The skirt mount must be set by then.
  if (!a.design.Has(Extra::Stacks)) {
    const bool atSide = a.design.HasFrame();
    const Vec3 end =
        atSide ? Vec3(-cab.Half() + 0.1f, 0.33f, a.model.mounts.skirt.min.z + 0.05f)
               : Vec3(-cab.Half() * 0.6f, cab.bumper.bottom - 0.02f, a.design.tail - 0.06f);
    const Vec3 way = atSide ? -kRight : -kForward;
    // The pipe reaches 0.6 back from its mouth along the direction of the gas, and the mount
    // stores that same direction.
    a.In(Finish::Chrome).Cylinder(end - way * 0.6f, end, a.design.wheel.radius * 0.1f, 6);
    exhausts.push_back({end, LookRotation(way)});
    return;
  }
  for (float side : kSides) {
    const Vec3 foot(side * (cab.Half() - 0.2f), a.design.FrameTop(), cab.Back() - 0.16f);
    const Vec3 bend(foot.x, cab.roof + 0.1f, foot.z), tip = bend + Vec3(side * 0.06f, 0.2f, -0.16f);
    a.In(Finish::Chrome)
        .Tube({foot, bend, tip}, 0.065f, 8)
        .Cylinder(foot + kUp * 0.3f, foot + kUp * 1.35f, 0.12f, 8);
    // A narrower black plug fills the last tenth of the tip and sticks out by 2% of its length, so
    // the solid pipe looks hollow.
    a.In(Finish::Black).Cylinder(Lerp(bend, tip, 0.9f), tip + (tip - bend) * 0.02f, 0.052f, 8);
    exhausts.push_back({tip, LookRotation(tip - bend)});
  }
}

}  // namespace

void AddChassis(Assembly& a) {
  const VehicleDesign& design = a.design;
  // Leaves 0.08 beyond 1.2 wheel radii around an axle. With a radius of 0.5 and axles at 0 and
  // -3.6, the skirt runs from -0.68 to -2.92, unless the cab's back cuts it shorter on a frame. It
  // needs at least one steered axle and one after it: with `steered` at 0 the index below would
  // wrap round.
  const float arch = design.wheel.radius * 1.2f + 0.08f;
  const float front = design.axles[design.steered - 1] - arch,
              back = design.axles[design.steered] + arch;
  a.model.mounts.skirt = {{kRail, design.wheel.radius * 0.7f, back},
                          {a.cab.Half(), design.FrameTop(),
                           design.HasFrame() ? std::min(front, a.cab.Back() - 0.05f) : front}};
  // Comes before the early return because vehicles without a frame have an exhaust too, and after
  // the skirt mount because it reads it.
  AddExhausts(a);
  if (!design.HasFrame()) return;
  AddFrame(a);
  AddFlanks(a);
  AddMudguards(a);
  if (design.body != Bodywork::FifthWheel) return;
  AddFifthWheel(a);
  AddHoses(a);
}

}  // namespace boleia
