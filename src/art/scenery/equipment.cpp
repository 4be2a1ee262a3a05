/*
 * Draws the machines, stores, animals and vessels that furnish yards, quays and fields. Each
 * function adds one piece to the caller's Draft round the current origin, with y = 0 as the ground
 * or the water, and leaves placing to the caller. Large shapes go into body, smaller ones into
 * trim or fine, and many add a plain box with Solid. Builders are shared between pieces, so a
 * colour or mode set here lasts until something changes it.
 */
#include "art/scenery/equipment.h"

#include "art/kit/palette.h"
#include "art/scenery/landmarks.h"

namespace boleia::scenery {
namespace {

using palette::kIron;
using palette::kRubber;
using palette::kSteel;
using palette::kWhitewash;
using palette::kWood;

constexpr auto kOpen = MeshBuilder::Ends::Open;

void Wheels(MeshBuilder& m, float track, float z, float radius) {
  // One drum across the whole track serves as both wheels. Using the radius as its height sets it
  // on the ground.
  m.Paint(kRubber).Cylinder({-track / 2, radius, z}, {track / 2, radius, z}, radius, 8);
}

}  // namespace

void Silo(Draft& d, float radius, float height, Color color) {
  d.body.Paint(color * 0.92f).Lathe({{radius, -kFooting}, {radius, height}}, 10);
  d.body.Paint(color).Lathe({{radius * 1.04f, height}, {0, height + radius * 0.55f}}, 10);
  // Hoops every 4 m that stop at least 1 m short of the roof: a silo 10 m high gets them at 3 and
  // 7.
  for (float y = 3; y < height - 1; y += 4) {
    d.trim.Paint(color * 0.72f).Lathe({{radius + 0.08f, y}, {radius + 0.08f, y + 0.22f}}, 10);
  }
  d.Solid(kUp * (height / 2), {radius * 1.7f, height, radius * 1.7f});
}

void StorageTank(Draft& d, float radius, float height, Color stripe) {
  d.body.Paint(kWhitewash).Lathe({{radius, -kFooting}, {radius, height - 2.6f}}, 12);
  d.body.Paint(stripe).Lathe({{radius, height - 2.6f}, {radius, height - 1.2f}}, 12);
  d.body.Paint(kWhitewash).Lathe({{radius, height - 1.2f}, {radius, height}, {0, height + 1}}, 12);
  d.trim.Paint(kSignalYellow);
  for (int i = 0; i < 3; ++i) {
    // The stair winds from bearing -30 to 60 in three straight pieces, each rising a third of the
    // height. A radius of 3.7 puts its ends at 4.1 and the middle of each piece at 3.96, so a rod
    // of 0.25 just clears the wall.
    const auto step = [&](int n) {
      return Bearing(n * 30.0f - 30) * (radius + 0.4f) + kUp * (height * n / 3);
    };
    Rod(d.trim, step(i), step(i + 1), 0.25f);
  }
  d.Solid(kUp * (height / 2), {radius * 1.7f, height, radius * 1.7f});
}

void Conveyor(Draft& d, Vec3 from, Vec3 to, Color color) {
  d.body.Paint(color).Beam(from, to, {1.3f, 1.1f});
  for (float t : {0.35f, 0.7f}) {
    // Each prop rises straight from the ground to the belt: from (0, 1, 0) to (0, 11, 20), the
    // first meets it at (0, 4.5, 7).
    const Vec3 under = Lerp(from, to, t);
    Rod(d.trim.Paint(kSteel), {under.x, 0, under.z}, under, 0.2f);
  }
}

void Heap(Draft& d, float radius, Color color) {
  d.body.Paint(color).Faceted();
  // Smooth at the end undoes Faceted, since later pieces share this builder.
  d.body.Lathe({{radius, -0.1f}, {radius * 0.45f, radius * 0.48f}, {0, radius * 0.7f}}, 7).Smooth();
  d.Solid(kUp, {radius * 1.2f, 2, radius * 1.2f});
}

void LogStack(Draft& d, int rows, Random& random) {
  constexpr float kRadius = 0.62f;
  for (int row = 0; row < rows; ++row) {
    // Each row has one log fewer than the row beneath, so with three rows there are 4, 3 and 2.
    // Centring the rows then puts every log over a hollow, which is why a row rises 1.6 radii and
    // not 2.
    const int logs = rows + 1 - row;
    for (float x : Spaced(logs * 2 * kRadius, logs)) {
      const Vec3 end(x, kRadius * (0.85f + row * 1.6f), 4 + random.Range(-0.4f, 0.4f));
      d.body.Paint(Color::Hex(0x7A5233) * random.Range(0.85f, 1.15f));
      d.body.Cylinder(end - kForward * 8.0f, end, kRadius, 6, kOpen);
      // The mark limits TwoSided to the disc about to be added. The log is an open tube closed at
      // +z alone, so the disc has to show from behind as well.
      const MeshBuilder::Mark cut = d.trim.Here();
      d.trim.Paint(Color::Hex(0xE6BC7E) * random.Range(0.88f, 1.05f));
      d.trim.Polygon(AtZ(Ellipse(end, Vec2(kRadius), 6), end.z), kForward).TwoSided(cut);
    }
  }
  d.Solid(kUp, {(rows + 1) * 2 * kRadius, 2, 8});
}

void Pallets(Draft& d, int count, Color goods, Random& random) {
  for (float x : Spaced(count * 1.7f, count)) {
    const Vec3 foot(x, 0, random.Range(-0.3f, 0.3f));
    Block(d.fine.Paint(kWood * 0.8f), foot, {1.45f, 0.18f, 1.45f});
    // The goods start at the ground and swallow the middle of the pallet; being 0.15 narrower,
    // they leave its rim in view.
    Block(d.trim.Paint(goods * random.Range(0.85f, 1.1f)), foot,
          {1.3f, random.Range(1, 2.3f), 1.3f});
  }
  d.Solid(kUp * 0.6f, {count * 1.7f, 1.2f, 1.3f});
}

void Drums(Draft& d, Color color) {
  for (int i = 0; i < 3; ++i) {
    const auto drum = d.trim.At(Bearing(i * 120.0f) * 0.48f);
    d.trim.Paint(color * (1 - i * 0.1f)).Lathe({{0.38f, 0}, {0.38f, 1.05f}, {0, 1.05f}}, 6);
  }
}

void TyreStack(Draft& d, int tyres) {
  Outline profile;
  for (int i = 0; i < tyres; ++i) {
    // Each tyre adds a narrow and a wide ring, 0.21 apart. Two tyres give heights 0, 0.21, 0.42
    // and 0.63, then the rim at 0.84 and a hollow down to 0.54 in the middle.
    profile.insert(profile.end(), {{0.55f, i * 0.42f}, {0.72f, i * 0.42f + 0.21f}});
  }
  profile.insert(profile.end(), {{0.55f, tyres * 0.42f}, {0, tyres * 0.42f - 0.3f}});
  d.trim.Paint(kRubber * 1.3f).Lathe(profile, 6);
}

void Containers(Draft& d, int rows, int highest, Random& random) {
  constexpr uint32_t kColors[] = {0xC2452F, 0x2B69A8, 0xE3A128, 0x2F8A62, 0xDAD6CC, 0x8A3B33};
  constexpr Vec3 kSize(2.5f, 2.6f, 12);
  for (float x : Spaced(rows * 2.7f, rows)) {
    // The upper bound of Int is left out, hence the + 1. Counting down to level 0 fills every
    // place below the top, so no container floats; highest must be at least 1.
    for (int level = random.Int(1, highest + 1); level-- > 0;) {
      const Color color = Color::Hex(random.Pick(kColors));
      const Vec3 foot(x, level * kSize.y, 0);
      Block(d.body.Paint(color), foot, kSize);
      for (float bar : {-0.5f, 0.5f}) {
        Panel(d.fine.Paint(color * 0.65f), foot + Vec3(bar, 1.3f, 6 + kSkin), {0.12f, 2.3f});
      }
    }
  }
  d.Solid(kUp * 1.3f, {rows * 2.7f, kSize.y, kSize.z});
}

void ParkedTrailer(Draft& d, Color color) {
  d.body.Paint(kWhitewash).Span({-1.28f, 1.2f, -6}, {1.28f, 4, 6});
  d.trim.Paint(color).Span({-1.33f, 1.15f, -6.05f}, {1.33f, 2, 6.05f});
  for (float z : {-4.6f, -3.3f}) Wheels(d.trim, 2.5f, z, 0.52f);
  // Two legs hold up the end that has no wheels.
  for (float x : {-0.7f, 0.7f}) Rod(d.trim.Paint(kIron), {x, 0, 3.3f}, {x, 1.2f, 3.3f}, 0.12f);
  d.Solid(kUp * 2.0f, {2.6f, 4, 12});
}

void ParkedCar(Draft& d, Color color) {
  d.trim.Paint(color).ExtrudeX({{-2, 0.3f}, {-2, 0.95f}, {1, 0.95f}, {2, 0.8f}, {2, 0.3f}}, -0.85f,
                               0.85f);
  d.trim.Paint(kPane).ExtrudeX({{-1.9f, 0.95f}, {-1.5f, 1.45f}, {0.3f, 1.45f}, {1, 0.95f}}, -0.76f,
                               0.76f);
  // A roof panel in the body's colour, 0.03 above the glass so that the two do not flicker.
  Patch(d.trim.Paint(color), {0, 1.48f, -0.6f}, {1.56f, 1.9f});
  for (float z : {-1.25f, 1.25f}) Wheels(d.fine, 1.78f, z, 0.33f);
  Block(d.shade, {}, {1.7f, 1, 4});
  d.Solid(kUp * 0.7f, {1.7f, 1.4f, 4});
}

void Tractor(Draft& d, Color color) {
  d.trim.Paint(color).Span({-0.5f, 0.7f, -1.2f}, {0.5f, 1.65f, 2});
  d.trim.Paint(kPane * 1.4f).Span({-0.65f, 1.6f, -1.2f}, {0.65f, 2.6f, 0.2f});
  d.trim.Paint(kWhitewash).Span({-0.8f, 2.6f, -1.4f}, {0.8f, 2.75f, 0.4f});
  Rod(d.trim.Paint(kIron), {0.3f, 1.6f, 1.2f}, {0.3f, 2.8f, 1.2f}, 0.07f);
  d.trim.Mirrored([&] {
    // Each pair is the wheel's z and its radius. The radius also serves as the height of the axle,
    // so big and small wheels both touch the ground, and Mirrored adds the other side.
    for (Vec2 wheel : {Vec2(-0.7f, 0.9f), Vec2(1.5f, 0.55f)}) {
      d.trim.Paint(kRubber).Cylinder({0.6f, wheel.y, wheel.x}, {1.1f, wheel.y, wheel.x}, wheel.y,
                                     8);
      d.trim.Paint(kSignalYellow).Polygon(AtX(Ellipse(wheel, Vec2(wheel.y / 2), 6), 1.14f), kRight);
    }
  });
  Block(d.shade, {}, {2, 2, 3.4f});
  d.Solid(kUp, {2.2f, 2, 3.6f});
}

void HayBales(Draft& d, int count) {
  for (float x : Spaced(count * 1.9f, count)) {
    d.trim.Paint(0xDDBB5A).Cylinder({x, 0.8f, -0.7f}, {x, 0.8f, 0.7f}, 0.88f, 8);
  }
}

void Parasol(Draft& d, Color color) {
  Rod(d.trim.Paint(kWhitewash), -kUp * 0.5f, kUp * 2.4f, 0.05f);
  d.fine.Paint(kWhitewash).Lathe({{0.1f, 0.6f}, {0.6f, 0.75f}, {0, 0.78f}}, 6);
  const MeshBuilder::Mark cloth = d.body.Here();
  for (int i = 0; i < 8; ++i) {
    // The eighth triangle ends at 360 degrees, back on the first point, which closes the canopy.
    const auto rim = [](int n) { return Bearing(n * 45.0f) * 1.6f + kUp * 2.1f; };
    d.body.Paint(i % 2 ? kWhitewash : color).Triangle(kUp * 2.7f, rim(i), rim(i + 1));
  }
  d.body.TwoSided(cloth);
}

void Pen(Draft& d, Vec2 size, Color color) {
  EachWall(d, {size.x, 0, size.y}, [&](int, float width) {
    const int posts = static_cast<int>(width / 3);
    // The post at the far corner is left out because the next side begins with it. A side of 29 m
    // gets 9 posts about 3.2 m apart; one under 3 m gets none.
    for (int i = 0; i < posts; ++i) {
      const float x = width * i / posts - width / 2;
      Rod(d.trim.Paint(color * 0.85f), {x, -kFooting, 0}, {x, 1.7f, 0}, 0.13f);
    }
    const MeshBuilder::Mark rails = d.trim.Here();
    for (float y : {0.5f, 1.0f, 1.5f}) Panel(d.trim.Paint(color), kUp * y, {width, 0.2f});
    d.trim.TwoSided(rails);
    d.Solid(kUp * 0.8f, {width, 1.6f, 0.3f});
  });
}

// Humped and long-eared, like most cattle here.
void Cow(Draft& d, Color hide, bool grazing) {
  const Outline side{{-1, 0.75f},   {-1.05f, 1.4f}, {0.3f, 1.38f},
                     {0.6f, 1.68f}, {0.95f, 1.3f},  {0.85f, 0.7f}};
  d.body.Paint(hide).ExtrudeX(side, -0.33f, 0.33f);
  const Vec3 poll = grazing ? Vec3(0, 0.7f, 1.4f) : Vec3(0, 1.55f, 1.35f);
  // Grazing brings the muzzle down to 0.15, just above the grass.
  const Vec3 muzzle = poll + (grazing ? Vec3(0, -0.55f, 0.2f) : Vec3(0, -0.3f, 0.5f));
  Rod(d.trim.Paint(hide * 0.88f), {0, 1.1f, 0.7f}, poll, 0.25f, 4);
  d.trim.Cone(poll + (poll - muzzle) * 0.2f, muzzle, 0.25f, 0.14f, 4);
  Rod(d.fine.Paint(hide * 0.6f), poll - kRight * 0.42f, poll + kRight * 0.42f, 0.07f);
  for (float x : {-0.22f, 0.22f}) {
    // The legs run 0.3 below ground, so hooves do not hang in the air on a slope.
    for (float z : {-0.82f, 0.65f}) Rod(d.trim, {x, -0.3f, z}, {x, 0.85f, z}, 0.11f);
  }
}

void Flag(Draft& d, Color field, Color device) {
  Rod(d.trim.Paint(kWhitewash), -kUp, kUp * 10.0f, 0.09f);
  const MeshBuilder::Mark cloth = d.trim.Here();
  Panel(d.trim.Paint(field), {1.5f, 8.9f, 0}, {3, 2});
  d.trim.TwoSided(cloth);
  // The device is thicker than the cloth and the disc thicker again, so each stands proud on both
  // faces without a second copy.
  d.trim.Paint(device).ExtrudeZ({{0.3f, 8.9f}, {1.5f, 9.7f}, {2.7f, 8.9f}, {1.5f, 8.1f}}, -kSkin,
                                kSkin);
  d.trim.Paint(kSignalBlue).Cylinder({1.5f, 8.9f, -2 * kSkin}, {1.5f, 8.9f, 2 * kSkin}, 0.45f);
}

void TowerCrane(Draft& d) {
  constexpr float kJib = 30;
  Lattice(d, 2, 2, kJib, kSignalYellow);
  d.body.Paint(kSignalYellow).Beam({-9, kJib, 0}, {26, kJib, 0}, {0.9f, 0.9f});
  Rod(d.body, kUp * kJib, kUp * (kJib + 5), 0.4f);
  d.body.Paint(palette::kConcrete).Box({-7.5f, kJib - 1.4f, 0}, {2.6f, 2.4f, 1.4f});
  d.body.Paint(kWhitewash).Box({1.4f, kJib - 1.5f, 0.8f}, Vec3(2));
  // Stays run from the mast's top to the counterweight's side and to x = 17, short of the load at
  // 19.
  for (float x : {-8.0f, 17.0f}) Rod(d.trim.Paint(kIron), kUp * (kJib + 5), {x, kJib, 0}, 0.09f);
  Rod(d.trim, {19, kJib, 0}, {19, kJib - 8, 0}, 0.07f);
  d.trim.Paint(kBrick).Box({19, kJib - 8.5f, 0}, {1.6f, 1.2f, 1.6f});
}

void QuayCrane(Draft& d, Color color) {
  constexpr float kBoom = 25;
  d.body.Paint(color);
  for (float x : {-6.0f, 6.0f}) {
    for (float z : {-5.0f, 5.0f}) {
      Block(d.body, {x, 0, z}, {1.1f, kBoom, 1.1f});
      // The solid covers the lowest 6 m of each leg and leaves the way between the legs open.
      d.Solid({x, 3, z}, {1.1f, 6, 1.1f});
    }
    d.body.Beam({x, 9, -5}, {x, 9, 5}, Vec2(0.9f)).Beam({x, 9, 5}, {x, kBoom, -5}, Vec2(0.6f));
    d.body.Beam({x, kBoom, -5}, {0, kBoom + 12, -4}, Vec2(0.7f));
  }
  for (float z : {-5.0f, 5.0f}) d.body.Box({0, kBoom, z}, {13.4f, 1.4f, 1.3f});
  d.body.Box({0, kBoom + 0.2f, -10}, {3, 1.6f, 46});
  d.body.Paint(kWhitewash).Box({0, kBoom + 2.6f, 8}, {5, 3.2f, 7});
  for (float z : {-30.0f, 12.0f}) Rod(d.body, {0, kBoom + 12, -4}, {0, kBoom + 1, z}, 0.2f);
  // The ropes spread from 1 m to 2 m off the middle and end at 18, just inside the top of the
  // hanging container at 18.1.
  for (float x : {-2.0f, 2.0f}) Rod(d.trim.Paint(kIron), {x / 2, kBoom, -20}, {x, 18, -20}, 0.08f);
  d.body.Paint(kSignalBlue).Box({0, 16.8f, -20}, {12, 2.6f, 2.5f});
  d.Lamp({0, kBoom - 1.2f, 5}, 0.1f);
}

void Ship(Draft& d, Random& random) {
  // beam is half the width. Moving bow shifts the front points alone, so the stem rakes forward
  // from 46 below the water to 53 at the deck while the stern stays upright.
  const auto plan = [](float beam, float bow, float y) {
    return AtY({{-46, -beam * 0.8f},
                {-40, -beam},
                {30, -beam},
                {bow - 8, -beam * 0.55f},
                {bow, 0},
                {bow - 8, beam * 0.55f},
                {30, beam},
                {-40, beam},
                {-46, beam * 0.8f}},
               y);
  };
  constexpr float kDeck = 8;
  // Both strips of hull use the same outline at 1.6, so the colours meet without a gap; a change
  // to one must be made in the other.
  d.body.Paint(0xA5382C).Loft({plan(8, 46, -1), plan(8.3f, 47, 1.6f)}, kOpen);
  d.body.Paint(0x1F3D5E).Loft({plan(8.3f, 47, 1.6f), plan(9, 53, kDeck)}, kOpen);
  d.body.Paint(0x8A4A3A).Polygon(plan(9, 53, kDeck), kUp);
  // Five bays, from x = -20 to 30.4. A quarter turn lays the 12 m containers along the ship, with
  // 0.6 between bays.
  for (float x = -20; x < 35; x += 12.6f) {
    const auto bay = d.At({x, kDeck, 0}, 90);
    Containers(d, 5, 3, random);
  }
  const auto aft = d.At({-35, kDeck, 0});
  const Vec3 castle(10, 13, 14);
  Walls(d, castle, kWhitewash);
  // The bands are drawn 0.1 outside each wall, or they would share its plane.
  for (float y : {3.0f, 6.0f, 10.6f}) Band(d, castle + 0.2f, y, y + 1, Lit(kPane));
  FlatRoof(d, castle + Vec3(1, 0, 4), kWhitewash);
  d.body.Paint(kSignalYellow).Cylinder({-2, 13, 0}, {-2.5f, 18, 0}, 1.9f);
}

void FishingBoat(Draft& d, Color stripe) {
  const auto plan = [](float size, float y) {
    Outline outline{{-1.1f, -4}, {-1.5f, 0.5f}, {0, 4.8f}, {1.5f, 0.5f}, {1.1f, -4}};
    // Scaling narrows and shortens the outline together, so the hull flares outwards on all sides
    // as it rises.
    for (Vec2& point : outline) point *= size;
    return AtY(outline, y);
  };
  d.body.Paint(kWhitewash).Loft({plan(0.75f, -0.4f), plan(0.95f, 0.7f)}, kOpen);
  d.body.Paint(stripe).Loft({plan(0.95f, 0.7f), plan(1, 1.1f)}, kOpen);
  d.body.Paint(kWood).Polygon(plan(1, 1.1f), kUp);
  Block(d.body.Paint(kWhitewash), {0, 1.1f, -1.6f}, {1.7f, 1.6f, 2.2f});
  Block(d.trim.Paint(kPane), {0, 1.9f, -1.6f}, {1.8f, 0.5f, 2.3f});
  Block(d.trim.Paint(stripe), {0, 2.7f, -1.6f}, {2.1f, 0.15f, 2.7f});
  Rod(d.trim.Paint(kWood), {0, 1, 1}, {0, 5.4f, 1}, 0.08f);
}

void FuelPump(Draft& d, Color brand) {
  d.trim.Paint(palette::kConcrete).Box(kUp * 0.1f, {4.6f, 0.3f, 1.5f}, 0.1f);
  for (float x : {-1.4f, 1.4f}) {
    Block(d.trim.Paint(brand), {x, 0.2f, 0}, {1, 1, 0.6f});
    Block(d.trim.Paint(kWhitewash), {x, 1.2f, 0}, {1.05f, 0.95f, 0.65f});
    // At 0.72 deep this box passes right through the 0.65 housing, so one box makes a display on
    // both faces.
    d.fine.Paint(Lit(kDoorway)).Box({x, 1.75f, 0}, {0.7f, 0.4f, 0.72f});
    d.fine.Paint(kRubber).Tube({{x + 0.55f, 2, 0}, {x + 0.78f, 0.6f, 0.2f}, {x + 0.5f, 1.3f, 0.3f}},
                               0.04f, 3);
  }
  d.Solid(kUp, {4.2f, 2, 1});
}

}  // namespace boleia::scenery
