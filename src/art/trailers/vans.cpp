// Closed bodies: the dry box, the refrigerated one and the cattle crate.
#include "art/trailers/trailer_assembly.h"

namespace boleia::trailer {
namespace {

// The painted box stops 0.01 inside the nominal sides and roof, while the silver rails and posts
// stand 0.015 to 0.02 outside them, so their faces do not share a plane and flicker.
void AddShell(Build& b) {
  b.body.In(Finish::Paint)
      .Span({0.01f - kHalf, kFloor, b.tail + 0.02f}, {kHalf - 0.01f, b.top - 0.01f, kNose - 0.01f});
  MeshBuilder& m = b.body.In(Finish::Silver);
  m.Mirrored([&] {
    m.Span({kHalf - 0.09f, b.top - 0.1f, b.tail}, {kHalf + 0.015f, b.top + 0.015f, kNose}, 0.02f);
    for (float z : {b.tail + 0.045f, kNose - 0.045f}) {
      m.Span({kHalf - 0.1f, kFloor, z - 0.06f}, {kHalf + 0.02f, b.top + 0.02f, z + 0.06f}, 0.02f);
    }
  });
  for (float z : {b.tail + 0.045f, kNose - 0.045f})
    m.Box({0, b.top - 0.05f, z}, {kHalf * 2 - 0.2f, 0.14f, 0.12f});
  // These lenses join the chassis model, although the body's top and tail decide where they sit.
  MeshBuilder& lens = b.chassis.Lens(Lamp::Tail);
  lens.Mirrored([&] {
    lens.Box({kHalf - 0.22f, b.top - 0.05f, b.tail - 0.02f}, {0.2f, 0.06f, 0.03f});
  });
}

// The driver looks down on it all day: panel seams, and the owner's colours down the middle.
void AddRoof(Build& b) {
  MeshBuilder& m = b.body.paint;
  // The painted roof lies at b.top - 0.01, so a lift of 0 already clears it. The long stripes
  // cross the seams and take kLift more, or the two would lie in one plane.
  const auto lay = [&](Vec2 min, Vec2 max, float lift) {
    m.Polygon(AtY(Rectangle(min, max), b.top + lift), kUp);
  };
  m.Paint(b.Tint(0) * 0.8f);
  for (float z : b.Stations(10, 1.1f)) lay({0.1f - kHalf, z - 0.03f}, {kHalf - 0.1f, z + 0.03f}, 0);
  m.Paint(b.Tint(1));
  lay({-0.34f, b.tail + 0.1f}, {0.34f, kNose - 0.1f}, kLift);
  m.Paint(b.Tint(2)).Mirrored([&] { lay({0.42f, b.tail + 0.1f}, {0.54f, kNose - 0.1f}, kLift); });
}

void AddDoors(Build& b) {
  const float z = b.tail + 0.02f, x = kHalf - 0.1f, low = kFloor + 0.06f, high = b.top - 0.14f;
  MeshBuilder& paint = b.body.paint;
  // The two bands climb together from -x to x: the lower edge of the second stays 0.06 above the
  // upper edge of the first, which leaves a line of the base paint between them.
  PrintOnRear(paint.Paint(b.Tint(1)), {{-x, low}, {x, low}, {x, low + 1.05f}, {-x, low + 0.6f}}, z);
  PrintOnRear(paint.Paint(b.Tint(2)),
              {{-x, low + 0.66f}, {x, low + 1.11f}, {x, low + 1.27f}, {-x, low + 0.78f}}, z);
  b.body.Write(b.design.owner, {0, high - 0.45f, z - 0.06f}, -kForward, {2.1f, 0.55f}, b.Tint(1));
  b.body.Write(b.design.trade, {0, high - 0.88f, z - 0.06f}, -kForward, {1.9f, 0.2f},
               palette::kIron);
  // Smaller z is nearer to someone standing behind the trailer, so subtracting kLift lays the gap
  // between the doors over the colour bands.
  PrintOnRear(b.body.In(Finish::Black), Rectangle({-0.012f, low}, {0.012f, high}), z - kLift);
  MeshBuilder& m = b.body.In(Finish::Silver);
  m.Mirrored([&] {
    for (float rod : {0.2f, 0.72f}) {
      m.Cylinder({rod, low - 0.04f, z - 0.03f}, {rod, high + 0.05f, z - 0.03f}, 0.018f, 5);
      m.Box({rod + 0.14f, low + 0.3f, z - 0.04f}, {0.34f, 0.04f, 0.03f});
    }
    // Dividing by 3 puts the first of the four hinges at low + 0.2 and the last at high - 0.15.
    for (int i = 0; i < 4; ++i)
      m.Box({x - 0.07f, Lerp(low + 0.2f, high - 0.15f, i / 3.0f), z - 0.02f},
            {0.24f, 0.07f, 0.04f});
  });
}

// A band that sweeps up towards the tail, between two shares of the side's height.
Outline Swoosh(const Build& b, float from, float to) {
  constexpr int kSteps = 10;
  Outline band;
  const auto add = [&](int step, float share) {
    // The fourth power keeps the band nearly level until late. Halfway along, a share has grown by
    // 2.2 * 0.0625, about 14%; at the tail it is 3.2 times as large, so 0.26 ends at 0.83 of the
    // height. A share above 0.3125 would end over the roof.
    const float t = static_cast<float>(step) / kSteps;
    band.push_back({Lerp(kNose - 0.1f, b.tail + 0.1f, t),
                    Lerp(kFloor, b.top, share * (1 + 2.2f * t * t * t * t))});
  };
  // Out along one edge and back along the other, so that the points run round the band as a closed
  // outline.
  for (int i = 0; i <= kSteps; ++i) add(i, from);
  for (int i = kSteps; i >= 0; --i) add(i, to);
  return band;
}

void AddLivery(Build& b) {
  PrintOnSides(b.body.paint.Paint(b.Tint(1)), Swoosh(b, 0, 0.19f), kHalf - 0.01f);
  PrintOnSides(b.body.paint.Paint(b.Tint(2)), Swoosh(b, 0.21f, 0.26f), kHalf - 0.01f);
  const float z = b.Middle() + 1.2f;
  WriteOnSides(b.body, b.design.owner, {kHalf, b.top - 0.8f, z}, {7, 1.15f}, b.Tint(1));
  WriteOnSides(b.body, b.design.trade, {kHalf, b.top - 1.55f, z}, {5, 0.36f}, palette::kIron);
}

// A zebu, facing +z.
void AddOx(MeshBuilder& m, Color hide) {
  m.Paint(hide).Ellipsoid({0, 1, 0}, {0.36f, 0.42f, 0.85f}, 7).Sphere({0, 1.42f, 0.42f}, 0.19f, 5);
  m.Cone({0, 1.15f, 0.6f}, {0, 1.42f, 1}, 0.24f, 0.16f, 5)
      .Cone({0, 1.48f, 0.92f}, {0, 1.25f, 1.35f}, 0.17f, 0.1f, 5);
  m.Mirrored([&] {
    m.Paint(hide * 0.85f);
    for (float z : {-0.55f, 0.5f})
      m.Cone({0.2f, 0.8f, z}, {0.2f, 0, z}, 0.12f, 0.06f, 4, MeshBuilder::Ends::Open);
    m.Paint(palette::kIron).Cone({0.1f, 1.55f, 0.98f}, {0.3f, 1.8f, 0.94f}, 0.04f, 0, 4);
  });
}

void AddHerd(Build& b) {
  constexpr Color kHides[] = {Color::Hex(0xF1EBDD), Color::Hex(0xD9D2C4), Color::Hex(0x9A5A30),
                              Color::Hex(0xF1EBDD), Color::Hex(0x4A3A32)};
  // Four stations with two sides make eight animals. Numbers 0, 3 and 6 are turned to face the
  // tail, and the five hides start again at number 5. The count goes up only when the hide is
  // picked, after the yaw has used it.
  size_t count = 0;
  for (float z : b.Stations(4, 1.6f)) {
    for (float side : kSides) {
      const float yaw = (count % 3 == 0 ? 180 : 0) + b.random.Range(-7.0f, 7.0f);
      const auto placed =
          b.load.trim.At({side * 0.58f, kFloor, z + side * 0.15f}, {0, yaw, 0}, Vec3(1.12f));
      AddOx(b.load.trim, kHides[count++ % std::size(kHides)]);
    }
  }
}

}  // namespace

void AddBox(Build& b) {
  AddDeck(b);
  AddShell(b);
  AddRoof(b);
  AddDoors(b);
  AddLivery(b);
}

// Its load is the cooling unit on the nose.
void AddReefer(Build& b) {
  AddBox(b);
  // The unit is 0.45 deep and centred 0.2 ahead of kNose, so its back reaches 0.015 into the front
  // panel and no gap shows between them.
  const Vec3 centre(0, b.top - 0.85f, kNose + 0.2f);
  b.load.In(Finish::White).Box(centre, {1.8f, 1.5f, 0.45f}, 0.12f);
  MeshBuilder& m = b.load.In(Finish::Black);
  m.Box(centre + Vec3(0, 0.2f, 0.22f), {1.3f, 0.7f, 0.03f});
  m.Mirrored([&] {
    m.Box(centre + Vec3(0.9f, 0.1f, 0), {0.02f, 0.9f, 0.2f});
    m.Cylinder(centre + Vec3(0.42f, 0.7f, 0), centre + Vec3(0.42f, 0.77f, 0), 0.17f, 8);
  });
}

void AddCattleCrate(Build& b) {
  constexpr int kSlats = 6;
  AddDeck(b);
  MeshBuilder& m = b.body.trim;
  const float x = kHalf - 0.05f, pitch = (b.top - kFloor) / kSlats;
  for (int i = 0; i < kSlats; ++i) {
    // The two lowest rows are nearly closed and the others leave the herd in view. With a top of
    // 4.38 the pitch is 0.5: the low slats are 0.47 high, the upper ones 0.2 with gaps of 0.3.
    const float y = kFloor + pitch * i, height = i < 2 ? pitch - 0.03f : pitch * 0.4f;
    // Row 1 keeps its plain colour because the name board and the trade are centred on its height.
    // The other rows draw from the random sequence that AddHerd goes on using, so a change in the
    // number of rows also changes how the animals stand.
    m.Paint(i == 1 ? b.Tint(1) : b.Tint(0) * b.random.Range(0.88f, 1.0f));
    m.Mirrored([&] { m.Span({x - 0.04f, y, b.tail + 0.05f}, {x, y + height, kNose - 0.05f}); });
    for (float z : {b.tail + 0.06f, kNose - 0.06f})
      m.Span({-x, y, z - 0.02f}, {x, y + height, z + 0.02f});
  }
  m.Paint(b.design.gear.frame).Mirrored([&] {
    m.Span({x - 0.04f, b.top - 0.08f, b.tail}, {kHalf, b.top, kNose});
    m.Span({0.5f, kFloor, b.tail - 0.01f}, {0.57f, b.top, b.tail + 0.04f});
    for (float z : b.Stations(9, 0.04f)) {
      m.Span({x, kFloor, z - 0.04f}, {kHalf + 0.005f, b.top, z + 0.04f});
      m.Span({0, b.top - 0.05f, z - 0.03f}, {x, b.top + 0.005f, z + 0.03f});
    }
  });
  AddNameBoard(b, {0, kFloor + pitch * 1.3f, b.tail - 0.03f}, {2.1f, 0.46f});
  WriteOnSides(b.body, b.design.trade, {kHalf, kFloor + pitch * 1.45f, b.Middle()}, {5, 0.3f},
               b.Tint(2));
  AddHerd(b);
}

}  // namespace boleia::trailer
