// Inside the cab: floor, seats, door cards, bunk and what hangs from the roof.
#include "art/kit/noise.h"
#include "art/kit/palette.h"
#include "art/vehicles/assembly.h"

namespace boleia {
namespace {

// AddSeat and the seat bases in AddInterior both measure down from the eye by this, so the two
// stay together when it changes.
constexpr float kHipBelowEye = 0.72f;

void AddSeat(MeshBuilder& m, Vec3 eye, float width, Color cloth, float bevel) {
  const auto hip = m.At(eye - kUp * kHipBelowEye);
  m.Paint(cloth * 0.8f).Box({0, -0.08f, 0.08f}, {width, 0.16f, 0.52f}, bevel);
  // This placement is made within the hip's, so the backrest and headrest lean together about the
  // rear of the cushion, while the cushion stays level.
  const auto leaning = m.At({0, 0, -0.17f}, {-8, 0, 0});
  m.Paint(cloth).Box({0, 0.28f, 0}, {width, 0.62f, 0.12f}, bevel);
  m.Paint(cloth * 1.25f).Box({0, 0.68f, 0}, {width * 0.55f, 0.17f, 0.1f}, bevel * 0.8f);
}

void AddPassenger(MeshBuilder& m, Vec3 eye, int seed) {
  m.Paint(palette::kPastels[seed % 8] * 0.9f)
      .Cone(eye + Vec3(0, -0.65f, 0), eye + Vec3(0, -0.17f, -0.04f), 0.17f, 0.2f, 5);
  m.Paint(palette::kSkin * Lerp(0.6f, 1.25f, CellNoise(seed, 1)))
      .Ellipsoid(eye, {0.09f, 0.125f, 0.1f}, 5);
}

void AddSeatRows(Assembly& a, Vec3 eye) {
  const Cab& cab = a.cab;
  // The last row ends 0.4 ahead of the back wall. With the eye at 1.0, the back at -2.6 and four
  // rows, the pitch is 0.8 and the last row sits at -2.2. With no rows the loop doesn't run and
  // the pitch goes unused.
  const float pitch = Ratio(eye.z - cab.BackAt(eye.y) - 0.4f, static_cast<float>(cab.seatRows));
  const bool coach = !a.design.destination.empty();
  for (int row = 1; row <= cab.seatRows; ++row) {
    for (float side : kSides) {
      const Vec3 at(-eye.x * side, eye.y, eye.z - pitch * row);
      AddSeat(a.interior, at, coach ? 0.85f : 0.62f, a.design.cloth, 0);
      // A coach seat is wide enough for two but gets one passenger at most, moved towards the
      // window. The seed differs from seat to seat: 3 and 4 in the first row, 6 and 7 in the
      // second.
      if (coach && CellNoise(row, static_cast<int>(side)) > 0.3f)
        AddPassenger(a.interior, at + kRight * (side * 0.15f), row * 3 + (side > 0));
    }
  }
}

void AddDoorCards(Assembly& a, float floor) {
  const Cab& cab = a.cab;
  MeshBuilder& m = a.interior;
  const float x = cab.Half() - 0.03f, rear = cab.front - cab.door,
              front = cab.front - cab.bow - cab.corner;
  // The card must stay below the dip in the door glass from SideWindowShapes. With 1.0 from sill
  // to belt, the glass reaches down to 0.05 below the belt and the card stops at 0.06.
  const float top = cab.belt - (cab.classic ? 0 : (cab.belt - cab.sill) * 0.06f);
  m.Mirrored([&] {
    m.Paint(cab.classic ? a.design.colors[0] * 0.8f : a.design.dash)
        .Span({x - 0.06f, floor, rear}, {x, top, front}, 0.02f);
    m.Paint(a.design.cloth)
        .Span({x - 0.07f, top - 0.3f, rear + 0.08f}, {x - 0.05f, top - 0.08f, front - 0.35f});
    m.Paint(palette::kBlackPlastic)
        .Span({x - 0.13f, top - 0.36f, rear + 0.15f}, {x - 0.05f, top - 0.3f, front - 0.4f});
    m.Paint(palette::kAluminium)
        .Box({x - 0.075f, top - 0.15f, front - 0.45f}, {0.02f, 0.025f, 0.11f});
  });
}

// A pelmet with tassels along the top of the windscreen.
void AddFringe(Assembly& a) {
  constexpr int kTassels = 44;
  const Cab& cab = a.cab;
  const float half = cab.HalfAt(cab.header) - 0.02f, step = half * 2 / kTassels,
              top = cab.header - 0.025f;
  const float z = cab.FrontAt(top) - cab.bow - cab.corner * 0.6f;
  // This marks where the fringe starts, so that TwoSided at the end covers the pelmet and tassels
  // and nothing built before them. They are flat, and are seen through the windscreen as well as
  // from the seats.
  const auto fringe = a.interior.Here();
  a.interior.Paint(a.design.cloth * 1.1f)
      .Polygon(AtZ(Rectangle({-half, top - 0.04f}, {half, top + 0.06f}), z));
  for (int i = 0; i < kTassels; ++i) {
    const float x = -half + step * i;
    a.interior.Paint(0xE8C35A).Polygon(
        AtZ({{x, top - 0.04f}, {x + step, top - 0.04f}, {x + step / 2, top - 0.065f}}, z));
  }
  a.interior.TwoSided(fringe);
}

void AddOverhead(Assembly& a, Vec3 eye) {
  const Cab& cab = a.cab;
  MeshBuilder& m = a.interior;
  const float y = cab.header + 0.015f,
              z = cab.FrontAt(cab.header) - cab.bow - cab.crown * 0.5f - 0.16f;
  m.Paint(a.design.dash * 1.5f).Mirrored([&] {
    m.Box({-eye.x * 0.92f, y, z}, {cab.Half() * 0.5f, 0.02f, 0.17f});
  });
  // Under a low roof the light keeps 0.1 of headroom; under a high one it stays 0.3 above the
  // header.
  a.model.mounts.cabLight = {0, std::min(cab.roof - 0.1f, cab.header + 0.3f), eye.z + 0.15f};
  if (a.design.Has(Extra::Fringe)) AddFringe(a);
}

}  // namespace

void AddInterior(Assembly& a) {
  const Cab& cab = a.cab;
  const bool heavy = a.design.Heavy();
  const float rise = std::min((cab.header - cab.belt) * 0.56f, 0.42f);
  // Under a low roof the driver sits further back, to see more than its lining.
  const float setBack = heavy ? 1.12f : std::max(1.15f, cab.rake + 0.62f);
  const Vec3 eye(-cab.Half() * (heavy ? 0.52f : 0.42f), cab.belt + rise,
                 cab.front - cab.bow - setBack);
  a.model.mounts.eye = eye;
  MeshBuilder& m = a.interior;
  // In a heavy cab the floor stays above the wheels, which are two radii high. For an eye at 2.6
  // and a wheel of 0.5 the choice is between 1.5 and 1.11, so 1.5 wins.
  const float floor =
                  std::max(eye.y - 1.1f, heavy ? a.design.wheel.radius * 2.22f : cab.sill + 0.05f),
              half = cab.Half() - 0.05f;
  m.Paint(palette::kBlackPlastic)
      .Polygon(AtY(Rectangle({-half, cab.Back() + 0.05f},
                             {half, cab.front - cab.bow - cab.corner * 0.5f}),
                   floor),
               kUp);
  for (float side : kSides) {
    AddSeat(m, {eye.x * side, eye.y, eye.z}, 0.5f, a.design.cloth, 0.04f);
    m.Paint(palette::kIron)
        .Span({eye.x * side - 0.18f, floor, eye.z - 0.14f},
              {eye.x * side + 0.18f, eye.y - kHipBelowEye - 0.1f, eye.z + 0.26f});
  }
  AddSeatRows(a, eye);
  AddDoorCards(a, floor);
  AddOverhead(a, eye);
  const float behind = eye.z - 0.4f;
  // Rows of seats already fill the space behind, and less than 0.4 is too short for a bunk. Past
  // this point a closed body gets a partition, the others a bunk.
  if (cab.seatRows > 0 || behind - cab.Back() < 0.4f) return;
  if (a.design.body == Bodywork::Closed) {
    m.Paint(palette::kGreyPlastic)
        .Span({-half + cab.tumble, floor, behind - 0.03f}, {half - cab.tumble, cab.header, behind});
  } else {
    m.Paint(a.design.cloth * 0.9f)
        .Span({-half + 0.05f, floor, cab.Back() + 0.08f}, {half - 0.05f, eye.y - 0.55f, behind},
              0.04f);
  }
}

}  // namespace boleia
