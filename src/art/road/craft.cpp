/*
 * Models the craft that pass by: trains, a ferry with its wake, a fishing boat and a flock of
 * egrets. Locomotive and wagons continue the builder that Underframe returns, so they share wheels
 * and floor height; the ferry places one set of side parts twice. Stripes and windows are mostly
 * boxes a few hundredths larger than the body they wrap, which shows them on the outside without
 * cutting any holes.
 */
#include "art/road/craft.h"

#include "art/kit/palette.h"
#include "art/scenery/masonry.h"

namespace boleia {
namespace {

using namespace palette;
using namespace scenery;

constexpr float kFloor = 1.3f;

MeshBuilder Underframe() {
  MeshBuilder m;
  m.Paint(kIron)
      .Span({-1.45f, 1, -6.7f}, {1.45f, kFloor, 6.7f})
      .Box({0, 1, 0}, {0.3f, 0.25f, 14.4f});
  for (float bogie : {-4.8f, 4.8f}) {
    m.Paint(kRubber).Box({0, 0.65f, bogie}, {2.1f, 0.35f, 2.6f});
    for (float z : {bogie - 0.9f, bogie + 0.9f}) {
      // Centre height equals the radius, so the wheels touch y = 0. The axles lie at 3.9 and 5.7
      // either side of the middle.
      m.Paint(0x6B5A4E).Cylinder({-0.92f, 0.46f, z}, {0.92f, 0.46f, z}, 0.46f, 8);
    }
  }
  return m;
}

void Wheelhouse(MeshBuilder& m) {
  // Sets x = 0 to 1.3 outside the deck's edge. The hull, 2.8 wide, tucks 0.1 under that edge, and
  // the house above, 2.3 wide, starts 0.15 outside it, clear of the railing.
  const auto beside = m.At({kFerryDeck.x / 2 + 1.3f, 0, 0});
  m.Paint(kSignalBlue).Box({0, -1.05f, 0}, {2.8f, 2.1f, 13}, 0.4f);
  m.Paint(kWhitewash).Box({0, 1.4f, 0}, {2.3f, 2.8f, 8}, 0.12f);
  m.Box({0, 3.9f, 1}, {2.3f, 2.2f, 3.4f}, 0.12f);
  // One box is wider than the cabin and the other longer, each by 0.06, so glass shows on all four
  // sides while the corners stay solid.
  m.Paint(kPane).Box({0, 4.2f, 1}, {2.36f, 0.8f, 3}).Box({0, 4.2f, 1}, {1.9f, 0.8f, 3.46f});
  for (float z : {-2.6f, 0.0f, 2.6f}) m.Cylinder({-1.18f, 1.8f, z}, {1.18f, 1.8f, z}, 0.36f);
  m.Paint(0xF2681F)
      .Box({0, 5.1f, 1}, {2.8f, 0.2f, 4})
      .Cylinder({0, 2.8f, -2.4f}, {0, 5.2f, -2.6f}, 0.5f);
  m.Paint(kRubber).Cylinder({0, 5.2f, -2.6f}, {0, 5.6f, -2.63f}, 0.5f);
  Rod(m.Paint(kWhite), {0, 5.2f, 1}, {0, 8, 1}, 0.05f);
  m.Paint(kSignalGreen).Box({0, 7.5f, 0.3f}, {0.03f, 0.9f, 1.3f});
  m.Paint(kSignalYellow).Ellipsoid({0, 7.5f, 0.3f}, {0.05f, 0.32f, 0.5f}, 4);
}

void Railing(MeshBuilder& m) {
  const float x = kFerryDeck.x / 2, end = kFerryDeck.y / 2;
  m.Paint(kWhitewash).Span({x - 0.15f, 0, -end}, {x + 0.1f, 0.55f, end});
  Rod(m.Paint(0xF2681F), {x, 1.25f, -end}, {x, 1.25f, end}, 0.07f, 4);
  // The last post meets the far end only if the deck's length is a multiple of 2.5.
  for (float z = -end; z <= end; z += 2.5f) Rod(m.Paint(kWhite), {x, 0, z}, {x, 1.25f, z}, 0.05f);
  for (float z : {-17.0f, -13.0f, -9.0f, 9.0f, 13.0f, 17.0f}) {
    m.Paint(kRubber).Cylinder({x, -0.6f, z}, {x + 0.4f, -0.6f, z}, 0.5f, 7);
  }
  Patch(m.Paint(kSignalYellow), {2.6f, 0.02f, 0}, {0.18f, kFerryDeck.y - 3});
}

}  // namespace

MeshData MakeLocomotive() {
  MeshBuilder m = Underframe();
  m.Paint(kSignalRed).Span({-1.05f, kFloor, -6.3f}, {1.05f, 3.8f, 2.2f}, 0.2f);
  m.Span({-1.45f, kFloor, 2.2f}, {1.45f, 4.2f, 4.7f}, 0.2f)
      .Span({-1.1f, kFloor, 4.6f}, {1.1f, 2.9f, 6.5f}, 0.3f);
  // Stands 0.03 proud of the body on each side; the two spans below do the same for cab and nose,
  // so the stripe runs on at one height.
  m.Paint(kSignalYellow).Span({-1.08f, 1.9f, -6.33f}, {1.08f, 2.3f, 2.2f});
  m.Span({-1.48f, 1.9f, 2.3f}, {1.48f, 2.3f, 4.6f})
      .Span({-1.13f, 1.9f, 4.6f}, {1.13f, 2.3f, 6.53f});
  // The profile is given as (z, y): a plough that reaches forwards as it goes down.
  m.ExtrudeX({{6.5f, 1.3f}, {6.8f, 1.3f}, {7.3f, 0.2f}, {6.5f, 0.2f}}, -1.4f, 1.4f);
  m.Paint(kPane)
      .Box({0, 3.45f, 3.45f}, {2.96f, 0.7f, 1.6f})
      .Box({0, 3.45f, 3.45f}, {2.3f, 0.7f, 2.56f});
  m.Paint(kIron).Box({0, 0.7f, 0}, {2.5f, 0.7f, 5}, 0.2f);
  for (float z : {-5.0f, -3.2f, -1.4f}) {
    m.Box({0, 3.1f, z}, {2.14f, 0.7f, 1.3f}).Cylinder({0, 3.7f, z}, {0, 4, z}, 0.6f);
  }
  m.Paint(0xFFF4D6).Cylinder({0, 2.55f, 6.3f}, {0, 2.55f, 6.58f}, 0.2f);
  return m.Take();
}

MeshData MakeWagon(int number) {
  MeshBuilder m = Underframe();
  const Color colors[] = {kSignalBlue, kSignalGreen, kAmber, kRoofTile};
  // The remainder by 4 picks the colour and the one by 3 the kind, so wagons repeat after 12. The
  // number must not be negative, or the index would be too.
  const Color color = colors[number % 4];
  if (number % 3 == 0) {
    // With its centre at 2.65 and a radius of 1.35, the tank just rests on the floor at 1.3.
    m.Paint(kZinc).Cylinder({0, 2.65f, -6.2f}, {0, 2.65f, 6.2f}, 1.35f, 10);
    m.Paint(color)
        .Cylinder({0, 2.65f, -1}, {0, 2.65f, 1}, 1.39f, 10)
        .Cylinder({0, 3.9f, 0}, {0, 4.3f, 0}, 0.5f);
  } else if (number % 3 == 1) {
    m.Paint(0x8A4A32).ExtrudeX(
        {{-4.8f, kFloor}, {-6.4f, 2.6f}, {-6.4f, 3.6f}, {6.4f, 3.6f}, {6.4f, 2.6f}, {4.8f, kFloor}},
        -1.4f, 1.4f);
    for (float z : Spaced(10, 5)) m.Paint(0x6E3A28).Box({0, 2.45f, z}, {2.95f, 2.3f, 0.16f});
    // Centred on the rim, so only its upper half shows, as a heap.
    m.Paint(0xD9B45A).Ellipsoid({0, 3.6f, 0}, {1.3f, 0.6f, 6}, 6);
  } else {
    m.Paint(color).Span({-1.25f, kFloor, 0.1f}, {1.25f, 3.9f, 6.2f});
    // Two places on in the list, so the containers of one wagon differ: number 5 has kSignalGreen
    // and kRoofTile.
    m.Paint(colors[(number + 2) % 4]).Span({-1.25f, kFloor, -6.2f}, {1.25f, 3.9f, -0.1f});
  }
  return m.DarkenBelow(1, 3, 0.8f).Take();
}

MeshData MakeFerry() {
  MeshBuilder m;
  const float x = kFerryDeck.x / 2, end = kFerryDeck.y / 2;
  m.Paint(kSignalBlue)
      .ExtrudeX({{-end, -0.05f},
                 {-end, -0.7f},
                 {3 - end, -2.2f},
                 {end - 3, -2.2f},
                 {end, -0.7f},
                 {end, -0.05f}},
                -x, x);
  int plate = 0;
  for (float z : Spaced(kFerryDeck.y, 16)) {
    Patch(m.Paint(Color::Hex(0x4F7565) * (++plate % 2 ? 1 : 0.93f)), {0, 0, z},
          {kFerryDeck.x, kFerryDeck.y / 16});
  }
  // Turned, not mirrored: the second side has its cabin at z = -1 where the first has it at 1, and
  // the ferry looks the same from both ends.
  for (float yaw : {0.0f, 180.0f}) {
    const auto side = m.At({}, {0, yaw, 0});
    Railing(m);
    Wheelhouse(m);
  }
  return m.Take();
}

MeshData MakeWake() {
  MeshBuilder m;
  const Vec2 half = kFerryDeck / 2.0f;
  m.Polygon(AtY(Rounded(Rectangle(-half - Vec2(5, 9), half + Vec2(5, 9)), 8, 3), 0), kUp);
  // Has to come before the edit: the fade lives in the vertices, and the bare outline has them
  // only at its rim.
  m.Subdivide(3).PlanarUv({}, kRight * 0.25f, kForward * 0.08f);
  m.Edit([&](Vertex& v) {
    // How far a vertex lies outside the deck, as a share of the margin: 5 sideways, 9 lengthwise.
    // Under the ferry this is zero and the foam opaque; 2.5 out from a side it is half faded.
    const Vec2 beyond = glm::max(glm::abs(Flat(v.position)) - half, 0.0f) / Vec2(5, 9);
    v.color = kWhite.WithAlpha(1 - Length(beyond));
  });
  return m.Take();
}

MeshData MakeFishingBoat() {
  MeshBuilder m;
  const Outline plan{{-1.1f, -3.5f}, {-1.3f, 1}, {0, 4.2f}, {1.3f, 1}, {1.1f, -3.5f}};
  // Inset keeps the number of points, so the two rings of the loft match one to one.
  m.Paint(kWhitewash).Loft({AtY(Inset(plan, 0.4f), -0.3f), AtY(plan, 0.7f)});
  m.Paint(kSignalRed).ExtrudeY(plan, 0.7f, 0.9f);
  m.Paint(kSignalYellow).Box({0, 1.6f, -1.4f}, {1.5f, 1.5f, 1.9f}, 0.08f);
  m.Paint(kPane).Box({0, 1.85f, -1.2f}, {1.54f, 0.5f, 1.54f});
  Rod(m.Paint(kWood), {0, 0.9f, 1.2f}, {0, 4.2f, 1.2f}, 0.06f);
  return m.Take();
}

MeshData MakeEgrets() {
  MeshBuilder m;
  for (int i = -3; i <= 3; ++i) {
    // A V with bird 0 at its tip and each further pair 2.2 behind. For odd negative i the
    // remainder is -1, so birds on one side sink by 0.3 where their partners rise.
    const auto bird = m.At({i * 2.6f, 0.3f * (i % 2), -std::abs(i) * 2.2f});
    const float lift = i % 2 ? 0.5f : 0.15f;
    m.Ellipsoid({}, {0.14f, 0.14f, 0.7f}, 4).Mirrored([&] {
      // Marked after the body, so that only the wing, a single flat triangle, is made visible from
      // both sides.
      const MeshBuilder::Mark wing = m.Here();
      m.Triangle({0, 0, 0.3f}, {1.2f, lift, -0.1f}, {0, 0, -0.25f}).TwoSided(wing);
    });
  }
  return m.Take();
}

}  // namespace boleia
