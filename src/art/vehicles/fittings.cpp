// What is bolted to the outside of a cab: mirrors, wipers, roof gear and the design's extras.
#include "art/kit/palette.h"
#include "art/vehicles/assembly.h"

namespace boleia {
namespace {

// The glass, its shell and its arm all hang on one pose, for a side given as -1 or 1. That pose is
// worked out from mounts.eye, so AddInterior, which sets it, must have run first.
void AddMirror(Assembly& a, float side) {
  const Cab& cab = a.cab;
  const bool heavy = a.design.Heavy();
  const Vec2 size = !heavy        ? Vec2(0.2f, 0.14f)
                    : cab.classic ? Vec2(0.16f, 0.28f)
                                  : Vec2(0.18f, 0.36f);
  // The far one stands further back, to be seen past its pillar.
  const float z = cab.front - cab.bow - cab.corner - (heavy ? 0.02f : 0.14f) -
                  (side > 0 ? 0.1f : 0),
              wall = side * (cab.Half() - 0.02f);
  const Vec3 at(side * (cab.Half() + (heavy ? 0.2f : 0.13f)),
                cab.belt + size.y / 2 + (heavy ? 0.1f : 0.02f), z);
  // Halfway between the driver and the road behind.
  const Vec3 look = Normalized(a.model.mounts.eye - at) - kForward;
  // Dropping look.y turns the mirror about the vertical only, so it stays upright however far the
  // eye is above or below it.
  const Pose pose{at, LookRotation({look.x, 0, look.z})};
  const Vec2 half = size / 2.0f;
  MeshBuilder pane;
  pane.Paint(kWhite).Quad({half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0},
                          {-half.x, -half.y, 0});
  // The pane is built round its own origin and handed over with its pose and size, apart from the
  // cab's mesh. Index 0 is the side at negative x, 1 the other.
  a.model.mirrors[side > 0] = {pane.Take(), pose, size};
  {
    MeshBuilder& shell = a.In(a.Fittings());
    const auto placed = shell.At(pose);
    // The shell is 0.08 deep and centred at -0.044, so its face lies at -0.004. The black surround
    // follows at -0.002 and the glass at 0, so no two share a plane.
    shell.Box({0, 0, -0.044f}, {size + 0.04f, 0.08f}, 0.018f);
  }
  {
    const auto placed = a.trim.At(pose);
    a.In(Finish::Black).Polygon(AtZ(Rectangle(-half - 0.006f, half + 0.006f), -0.002f), kForward);
  }
  const Vec3 spine = pose * Vec3(0, 0, -0.05f);
  const float low = cab.belt - 0.1f, high = cab.header - 0.02f;
  // A light mirror has one straight arm, from the belt to the lower edge of the glass. A heavy
  // one's starts lower, passes behind the shell and returns to the cab near the header, where
  // HalfAt gives the width of the wall at that height.
  Path arm{{wall, heavy ? low : cab.belt, z + 0.05f}, spine - kUp * (half.y + (heavy ? 0.08f : 0))};
  if (heavy) {
    arm.push_back(spine + kUp * (half.y + 0.07f));
    arm.push_back({side * cab.HalfAt(high), high, z - cab.rake * 0.7f + 0.1f});
  }
  a.In(a.Fittings()).Tube(arm, cab.classic ? 0.011f : 0.016f, 4);
}

void AddWipers(Assembly& a) {
  const Cab& cab = a.cab;
  // With 0.8 from belt to header and a rake of 0.6, the glass measures 1.0 along its slope and
  // leans about 37 degrees. On a cab of half width 1.0 the blade is then the lesser of 0.88 and
  // 0.7.
  const float height = std::hypot(cab.header - cab.belt, cab.rake),
              length = std::min(height * 0.88f, cab.Half() * 0.7f);
  const float lean = Degrees(std::atan2(cab.rake, cab.header - cab.belt));
  // Both blades rest towards negative x. At the longest, 0.7 of the half width, the one from 0.62
  // ends at -0.08, short of the other's pivot at -0.16.
  for (float across : {-0.16f, 0.62f}) {
    MeshBuilder m;
    m.Paint(palette::kBlackPlastic).Beam({}, {-length * 0.62f, 0.018f, 0.012f}, {0.01f, 0.012f});
    m.Beam({-length * 0.3f, 0.008f, 0}, {-length, 0.014f, 0}, {0.012f, 0.013f});
    const float x = across * cab.Half(), middle = across - 0.25f;
    // The front falls back with the square of the distance from the centre. The smaller of the
    // squares at the pivot and along the blade keeps the arm clear of the bulge: for 0.62 that is
    // 0.37 squared, about 0.14, not 0.38.
    const Vec3 pivot(x, cab.belt + 0.03f,
                     cab.front + 0.03f - cab.bow * std::min(middle * middle, across * across));
    a.In(Finish::Black).Cone(pivot - kUp * 0.05f, pivot + kUp * 0.012f, 0.026f, 0.014f, 5);
    a.model.wipers.push_back(
        {m.Take(), {pivot, Euler(-lean, Degrees(2 * cab.bow * middle / cab.Half()) * 0.6f, 0)}});
  }
}

void AddVisor(Assembly& a) {
  const Cab& cab = a.cab;
  const float y = cab.header, half = cab.HalfAt(y) - 0.03f;
  std::vector<Path> sections;
  for (float across : {-1.0f, -0.85f, -0.35f, 0.35f, 0.85f, 1.0f}) {
    // The exact comparison with 1 works because the values are the literals above. The two end
    // sections drop back further, to follow the cab's corners.
    const float z = cab.FrontAt(y) - cab.bow * across * across -
                    (std::abs(across) == 1 ? cab.corner * 0.7f : 0);
    sections.push_back(AtX({{z - 0.12f, y + 0.15f},
                            {z + 0.16f, y + 0.1f},
                            {z + 0.22f, y + 0.01f},
                            {z - 0.05f, y + 0.04f}},
                           across * half));
  }
  a.In(cab.classic ? Finish::Accent : Finish::Black).Loft(sections);
}

void AddRoofMarkers(Assembly& a) {
  const Cab& cab = a.cab;
  for (float across : {-0.62f, -0.16f, 0.0f, 0.16f, 0.62f}) {
    const Vec3 at = PointOn(a.skin, Projection::Front,
                            {across * cab.Half(), cab.roof - std::min(cab.crown * 0.45f, 0.1f)});
    a.Lens(Lamp::Extra).Box(at + Vec3(0, 0.022f, 0.035f), {0.09f, 0.04f, 0.07f});
    // Five lenses are built, but just the outer two, at 0.62 either side, also place a lamp.
    if (std::abs(across) > 0.5f) a.PlaceLamp(Lamp::Extra, at + Vec3(0, 0.02f, 0.06f));
  }
}

void AddDeflector(Assembly& a, const Bounds& roof) {
  const float y = roof.max.y - 0.04f, back = a.cab.Back(), front = roof.max.z;
  const Outline side{{front, y},
                     {Lerp(front, back, 0.3f), y + 0.33f},
                     {Lerp(front, back, 0.65f), y + 0.52f},
                     {back, y + 0.6f},
                     {back + 0.08f, y}};
  a.In(Finish::Paint).ExtrudeX(side, -roof.max.x, roof.max.x, 0.07f);
}

void AddBeacons(Assembly& a, const Bounds& roof) {
  const Vec3 bar(0, roof.max.y + 0.04f, roof.max.z - 0.25f);
  a.In(Finish::Black).Box(bar, {roof.max.x * 1.8f, 0.06f, 0.2f});
  for (float side : kSides) {
    const Vec3 foot = bar + kRight * (side * roof.max.x * 0.75f);
    a.Lens(Lamp::Extra).Cone(foot, foot + kUp * 0.2f, 0.1f, 0.075f, 8);
  }
}

void AddHorns(Assembly& a, const Bounds& roof) {
  MeshBuilder& m = a.In(Finish::Chrome);
  const Vec3 mouth(roof.max.x * 0.55f, roof.max.y + 0.08f, roof.max.z - 0.02f);
  m.Mirrored([&] {
    m.Cone(mouth - kForward * 0.14f, mouth, 0.025f, 0.07f, 6);
    // The pipe runs back from 0.08 above the roof's highest level and drops 0.1, so it ends 0.02
    // below that level instead of hanging in the air.
    m.Tube({mouth, mouth - kForward * 0.55f, mouth - Vec3(0, 0.1f, 0.58f)}, 0.022f, 4);
  });
}

void AddRoofRack(Assembly& a, const Bounds& roof) {
  MeshBuilder& m = a.In(a.Fittings());
  const float x = roof.max.x - 0.04f, y = roof.max.y + 0.1f, front = roof.max.z - 0.1f,
              back = roof.min.z + 0.1f;
  m.Mirrored([&] {
    m.Tube(AtX({{front + 0.08f, y - 0.13f}, {front, y}, {back, y}, {back - 0.06f, y - 0.13f}}, x),
           0.02f, 4);
  });
  for (float t : {0.1f, 0.5f, 0.9f})
    m.Cylinder({-x, y, Lerp(front, back, t)}, {x, y, Lerp(front, back, t)}, 0.018f, 4);
}

void AddBullBar(Assembly& a) {
  const Cab& cab = a.cab;
  const float z = a.model.mounts.bumper.z + 0.06f, low = cab.bumper.bottom + 0.1f,
              half = cab.Half() * 0.5f;
  const float high = Lerp(cab.bumper.top, cab.belt - cab.bonnet.drop, 0.55f),
              r = a.design.wheel.radius * 0.075f;
  MeshBuilder& m = a.In(Finish::Chrome);
  m.Tube(AtZ({{-half, low},
              {-half, high - 0.1f},
              {-half + 0.1f, high},
              {half - 0.1f, high},
              {half, high - 0.1f},
              {half, low}},
             z),
         r);
  m.Cylinder({-half, Lerp(low, high, 0.62f), z}, {half, Lerp(low, high, 0.62f), z}, r * 0.8f, 6);
}

// A coach's sign and air conditioner.
void AddCoachwork(Assembly& a, const Bounds& roof) {
  const Cab& cab = a.cab;
  const Vec3 sign(0, cab.header + 0.13f, cab.FrontAt(cab.header) - 0.06f);
  a.In(Finish::Black).Box(sign, {cab.width * 0.7f, 0.27f, 0.2f}, 0.02f);
  // The sign is 0.2 deep, so its face is 0.1 ahead of its centre and the lettering stands 0.005
  // off it.
  a.Write(a.design.destination, sign + kForward * 0.105f, kForward, {cab.width * 0.62f, 0.25f},
          palette::kAmber);
  a.In(Finish::White)
      .Box({0, roof.max.y + 0.06f, roof.Centre().z + 1.5f}, {1.6f, 0.24f, 2.6f}, 0.1f);
}

// A van's or a coach's long sides: the seams of its doors, and its owner's name.
void AddSidePanels(Assembly& a) {
  const Cab& cab = a.cab;
  const Bounds& flank = a.model.mounts.skirt;
  const bool glazed = cab.windows > 0;
  const int doors = glazed ? 3 : 1;
  const float front = std::min(flank.max.z, cab.front - cab.door) - 0.15f;
  for (int i = 0; i <= doors; ++i) {
    const float z = Lerp(flank.min.z + 0.2f, front, static_cast<float>(i) / doors);
    const Outline seam =
        Rectangle({z - 0.007f, cab.sill}, {z + 0.007f, cab.belt - (glazed ? 0.6f : 0)});
    a.trim.Add(Print(a.skin, Projection::Sides, seam, palette::kGreyPlastic, 0.007f));
  }
  const float y = cab.belt + (glazed ? -0.24f : 0.33f),
              z = glazed ? flank.Centre().z : (front + cab.Back()) / 2;
  // Above the belt the walls lean in, so a van's lettering, 0.33 up, tilts with them. A coach's
  // sits below the belt and stays upright, with Half as the limit on what HalfAt gives there.
  const float lean = glazed ? 0 : cab.tumble / (cab.header - cab.belt),
              x = std::min(cab.Half(), cab.HalfAt(y)) + 0.012f;
  for (float side : kSides) {
    a.Write(a.design.motto, {side * x, y, z}, {side, lean, 0},
            {std::min(4.0f, cab.length * 0.55f), 0.48f}, a.design.colors[1]);
  }
}

}  // namespace

// These parts rest on earlier steps: the mounts for eye, roof, bumper and skirt must be set, and
// the skin that markers and seams are projected on must be built. A destination that isn't empty
// is what marks a coach.
void AddFittings(Assembly& a) {
  const VehicleDesign& design = a.design;
  const Bounds& roof = a.model.mounts.roof;
  for (float side : kSides) AddMirror(a, side);
  AddWipers(a);
  if (design.Heavy()) AddRoofMarkers(a);
  if (design.Has(Extra::Visor)) AddVisor(a);
  if (design.Has(Extra::Deflector)) AddDeflector(a, roof);
  if (design.Has(Extra::Beacons)) AddBeacons(a, roof);
  if (design.Has(Extra::Horns)) AddHorns(a, roof);
  if (design.Has(Extra::RoofRack)) AddRoofRack(a, roof);
  if (design.Has(Extra::BullBar)) AddBullBar(a);
  if (!design.destination.empty()) AddCoachwork(a, roof);
  if (design.body == Bodywork::Closed && !design.motto.empty()) AddSidePanels(a);
}

}  // namespace boleia
