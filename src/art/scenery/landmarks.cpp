/*
 * Builds churches and other tall sights, along with a chimney, a lattice mast and a wind pump that
 * can be placed in any draft. A church is put together from nave, tower, portal and pediment, each
 * placed by moving the draft's origin; most other sights are stacks of turned outlines. Both
 * makers finish by tinting the vertices already in the draft and taking the model, so all geometry
 * has to be added before that step.
 */
#include "art/scenery/landmarks.h"

#include "art/kit/palette.h"

namespace boleia::scenery {
namespace {

using palette::kConcrete;
using palette::kWhitewash;

// It glows a little at night, and most near the ground.
Model Floodlit(Draft& d) {
  // Alpha is scaled, not set, so lit and unlit colours keep their relation. The factor is 0.66 at
  // the ground, 0.78 at 10 and 0.9 at 20, and the lower it is the stronger the glow. The trim is
  // left as painted.
  for (MeshBuilder* part : {&d.body, &d.fine}) {
    part->Edit([](Vertex& v) { v.color.a *= Lerp(0.66f, 0.9f, v.position.y / 20); });
  }
  return d.Take(kSkylineReach, 1.8f);
}

void Crucifix(MeshBuilder& m, Vec3 foot, float height) {
  Block(m, foot, {height / 9, height, height / 9});
  // A little thinner than the upright, height / 10 against height / 9, so that their faces do not
  // coincide.
  m.Box(foot + kUp * (height * 0.7f), {height * 0.6f, height / 9, height / 10});
}

// A square tower with openings near its top, under a cap of (radius, rise) points.
void Tower(Draft& d, float width, float height, Paintwork paint, Outline cap, Color capColor) {
  const Vec3 size(width, height, width);
  Walls(d, size, paint.wall);
  for (float y : {height - 4.4f, height - 0.3f}) {
    d.body.Paint(paint.accent).Box(kUp * y, {width + 0.5f, 0.5f, width + 0.5f});
  }
  EachWall(d, size, [&](int, float) {
    Arch(d.trim.Paint(Lit(kDoorway)), {0, height - 3.6f, 2 * kSkin}, {width * 0.36f, 2.6f});
    for (float x : {-1.0f, 1.0f}) {
      Panel(d.trim.Paint(paint.accent), {x * (width / 2 - 0.2f), height / 2, kSkin},
            {0.4f, height});
    }
  });
  const auto top = d.body.At(kUp * height);
  d.body.Paint(capColor).Faceted().Lathe(cap, 8);
  // The cap's last point has to be its tip, as the foot is set 0.3 below it to leave no gap.
  Crucifix(d.body.Paint(kWhitewash), kUp * (cap.back().y - 0.3f), 1.9f);
}

void Nave(Draft& d, Vec3 size, Paintwork paint) {
  StripedWalls(d, size, paint.wall, {{.high = 1, .color = paint.accent}});
  Band(d, size, size.y - 0.5f, size.y, paint.accent);
  EachWall(d, size, [&](int wall, float width) {
    for (float x : Spaced(width - 2, wall % 2 ? 4 : 3)) {
      Arch(d.trim.Paint(paint.accent), {x, size.y - 3.4f, kSkin}, {1.5f, 2.6f});
      Arch(d.trim.Paint(Lit(kPane)), {x, size.y - 3.2f, 2 * kSkin}, {1, 2.15f});
    }
  });
  const auto lengthwise = d.At({}, 90);
  // The roof's x runs along the nave, so the sizes are swapped. It stops 0.6 short at either end,
  // which is the thickness of the pediment that stands at the front.
  PitchedRoof(d, {size.z - 1.2f, size.y, size.x}, size.x * 0.3f, 0, palette::kRoofTile, paint.wall);
}

void Portal(Draft& d, float z, Color accent) {
  Arch(d.trim.Paint(accent), {0, 0, z + 2 * kSkin}, {3, 4.1f});
  Arch(d.trim.Paint(0x5B3823), {0, 0, z + 3 * kSkin}, {2.2f, 3.6f});
  Block(d.trim.Paint(kConcrete), {0, -0.5f, z + 0.6f}, {5, 0.8f, 1.2f});
}

// The curved front that rises above the roof.
void Pediment(Draft& d, Vec3 nave, Paintwork paint) {
  const auto front = d.At({0, nave.y, nave.z / 2});
  Outline outline{{0.5f, 0},      {0.5f, 0.1f},  {0.33f, 0.18f},
                  {0.22f, 0.36f}, {0.1f, 0.41f}, {0, 0.5f}};
  // Mirrors the right half back down to its foot. Starting at 4 leaves out the tip, point 5, which
  // lies on the axis and would otherwise appear twice. The points are still in shares of the
  // nave's width here.
  for (int i = 4; i >= 0; --i) outline.push_back(outline[i] * Vec2(-1, 1));
  for (Vec2& point : outline) point *= nave.x;
  d.body.Paint(paint.accent).ExtrudeZ(outline, -0.6f, 0);
  d.trim.Paint(paint.wall).Polygon(AtZ(Inset(outline, 0.35f), kSkin), kForward);
  d.trim.Paint(Lit(kPane)).Polygon(AtZ(Ellipse({0, 1.8f}, Vec2(0.7f), 8), 2 * kSkin), kForward);
  Crucifix(d.body.Paint(kWhitewash), {0, nave.x * 0.48f, -0.3f}, 2);
}

void Modernist(Draft& d) {
  const Outline wave{{-7, -1}, {-6.4f, 5}, {-4, 10}, {0, 12.5f}, {4, 10}, {6.4f, 5}, {7, -1}};
  d.body.Paint(kWhitewash).ExtrudeZ(wave, -10, 7);
  d.body.Paint(Lit(Color::Hex(0x3F86BF))).Polygon(AtZ(Inset(wave, 0.8f), 7 + 2 * kSkin), kForward);
  for (float x : Spaced(10, 5)) {
    // Middle and length shrink together, so each bar's foot stays at -0.7 while its top drops by
    // 0.6 for each unit sideways, under the curve: 11.3 at the middle, 8.9 at x = 4.
    Panel(d.trim.Paint(kWhitewash), {x, 5.3f - std::abs(x) * 0.3f, 7.2f},
          {0.25f, 12 - std::abs(x) * 0.6f});
  }
  for (float z : Spaced(16, 4))
    d.trim.Paint(kConcrete).ExtrudeZ(Inset(wave, -0.3f), z - 1.7f, z - 1.3f);
  Block(d.trim.Paint(0x3F86BF), {0, 0, -1.5f}, {14, 2.6f, 16.8f});
  Crucifix(d.body.Paint(kWhitewash), {0, 12, 6}, 6);
  d.Solid({0, 5, -1.5f}, {14, 10, 17});
}

void Lighthouse(Draft& d) {
  for (int i = 0; i < 5; ++i) {
    d.body.Paint(i % 2 ? kSignalRed : kWhitewash);
    // Each band is 5 high and ends at the radius where the next begins, 2.92 for the first, so the
    // taper has no steps. The fifth ends at 24, under the gallery.
    d.body.Lathe({{3.2f - i * 0.28f, i * 5.0f - 1}, {2.92f - i * 0.28f, i * 5.0f + 4}}, 10);
  }
  d.body.Paint(palette::kIron).Cylinder(kUp * 24.0f, kUp * 24.6f, 2.8f, 10);
  d.body.Paint(Lit(Color::Hex(0xBFE3EA))).Lathe({{1.4f, 24.6f}, {1.4f, 27}}, 8);
  d.body.Paint(kSignalRed).Cone(kUp * 27.0f, kUp * 29.0f, 2, 0.05f);
  d.Lamp({0, 26, 1.6f}, 9);
}

void Statue(Draft& d) {
  d.body.Paint(kConcrete).Faceted().Lathe({{3.6f, -1}, {3.4f, 1}, {2.2f, 1}, {1.7f, 6}, {0, 6}}, 8);
  // Faceted stays in force until it is changed, so the figure has to ask for smooth shading again.
  d.body.Paint(kWhitewash).Smooth();
  d.body.Lathe({{1.35f, 6}, {1.05f, 11}, {1.25f, 14.3f}, {0.35f, 15.1f}}, 8)
      .Sphere(kUp * 15.7f, 0.75f, 6);
  d.body.Mirrored([&] {
    d.body.ExtrudeZ({{0.8f, 12.3f}, {3.9f, 13.3f}, {4.1f, 14.2f}, {5.1f, 14.5f}, {0.8f, 14.8f}},
                    -0.4f, 0.4f);
  });
}

void ClockTower(Draft& d, Paintwork paint) {
  Tower(d, 4.4f, 19, paint, {{3.3f, 0}, {1, 2.4f}, {0, 5}}, palette::kRoofTile);
  // Only the width counts here, to put the faces on the tower's walls; the heights below are from
  // the ground. The hands show nine o'clock.
  EachWall(d, Vec3(4.4f), [&](int, float) {
    d.trim.Paint(Lit(kWhite)).Polygon(AtZ(Ellipse({0, 12}, Vec2(1.5f), 12), 2 * kSkin), kForward);
    Panel(d.trim.Paint(palette::kIron), {0, 12.5f, 3 * kSkin}, {0.16f, 1.3f});
    Panel(d.trim, {-0.4f, 12, 3 * kSkin}, {0.9f, 0.2f});
  });
}

}  // namespace

void Chimney(Draft& d, Vec3 foot, float radius, float height, Color color) {
  const auto there = d.At(foot);
  const float top = radius * 0.7f;
  // The top 6 are left for three bands of 2, so `height` must be more than that. At 36 the plain
  // shaft ends at 30.
  d.body.Paint(color).Lathe({{radius, -kFooting}, {top, height - 6}}, 8);
  for (int i = 0; i < 3; ++i) {
    d.body.Paint(i == 1 ? kWhitewash : kSignalRed);
    d.body.Lathe({{top, height - 6 + i * 2}, {top, height - 4 + i * 2}}, 8);
  }
  d.body.Paint(kDoorway).Lathe({{top, height}, {0, height}}, 8);
  d.Solid(kUp * 3.0f, {radius * 1.6f, 6, radius * 1.6f});
}

void Lattice(Draft& d, float foot, float top, float height, Color color) {
  const auto corner = [&](int leg, float y) {
    // The interpolated value is the side of the square, and 0.707 turns it into the distance from
    // the axis to a corner: a side of 2.8 puts the legs 1.98 out.
    return Bearing(45 + leg * 90.0f) * (Lerp(foot, top, y / height) * 0.707f) + kUp * y;
  };
  // A slimmer mast gets more bays: the wind pump's, 11 high with 2.8 and 0.4 for its ends, gets 6.
  const int bays = static_cast<int>(height / (foot + top) * 1.6f) + 1;
  const float thick = 0.05f + height * 0.006f;
  for (int leg = 0; leg < 4; ++leg) {
    Rod(d.body.Paint(color), corner(leg, -kFooting), corner(leg, height), thick);
    for (int bay = 0; bay < bays; ++bay) {
      // Even bays cross from this leg to the next and odd ones cross back, so each brace starts
      // where the last ended. Leg 4 is leg 0 again, a full turn on.
      Rod(d.trim.Paint(color), corner(leg + bay % 2, height * bay / bays),
          corner(leg + 1 - bay % 2, height * (bay + 1) / bays), thick * 0.6f);
    }
  }
}

void WindPump(Draft& d) {
  constexpr float kHub = 11;
  Lattice(d, 2.8f, 0.4f, kHub, palette::kSteel);
  // Marked after the mast is built, so that only the blades and the vane are doubled.
  const MeshBuilder::Mark wheel = d.body.Here();
  for (int i = 0; i < 12; ++i) {
    const auto blade = d.body.At({0, kHub, 0.5f}, {0, 0, i * 30.0f});
    d.body.Paint(i % 3 ? kWhitewash : kSignalRed);
    d.body.Triangle({0, 0.2f, 0}, {0.42f, 2.2f, 0}, {-0.42f, 2.2f, 0.15f});
  }
  d.body.Paint(kSignalRed).Triangle({0, kHub, 0}, {0, kHub + 0.8f, -3}, {0, kHub - 0.6f, -3});
  d.body.TwoSided(wheel);
}

Model MakeChurch(Church church, Paintwork paint) {
  Draft d;
  const Vec3 nave = church == Church::Chapel ? Vec3(8.5f, 7.4f, 14) : Vec3(8.4f, 9, 19);
  Block(d.trim.Paint(0xA39A88), {0, -0.5f, 0.5f}, {17.5f, 0.56f, 24});
  Patch(d.trim.Paint(0xB0785A), {0, 0.06f + kSkin, 0.5f}, {16.5f, 23});
  if (church == Church::Modernist) {
    Modernist(d);
  } else if (church == Church::Spire) {
    const auto back = d.At({0, 0, -1.5f});
    Nave(d, {11, 8, 17}, paint);
    // Counted from the nave's middle, since `back` is still in force. The nave ends at 8.5, so the
    // tower stands astride its front wall.
    const auto front = d.At({0, 0, 9});
    Tower(d, 4.6f, 17, paint, {{2.8f, 0}, {1.6f, 2}, {0, 11}}, Color::Hex(0x56707A));
    Portal(d, 2.3f, paint.accent);
  } else {
    Nave(d, nave, paint);
    Pediment(d, nave, paint);
    Portal(d, nave.z / 2, paint.accent);
    for (float side : {-1.0f, 1.0f}) {
      // A chapel has a single tower, on the -x side.
      if (church == Church::Chapel && side > 0) continue;
      const auto corner = d.At({side * 5.9f, 0, nave.z / 2 - 1.6f});
      Tower(d, 3.6f, nave.y + 7, paint, {{1.9f, 0}, {2, 0.9f}, {1.2f, 2.1f}, {0.35f, 2.8f}, {0, 4}},
            paint.accent);
    }
  }
  return Floodlit(d);
}

Model MakeLandmark(Landmark landmark, Paintwork paint) {
  Draft d;
  // Shared by every landmark, from the ground up to 4; the chimneys add boxes of their own.
  d.Solid(kUp * 2.0f, {4, 4, 4});
  switch (landmark) {
    case Landmark::Chimneys:
      Chimney(d, {-2, 0, 0}, 1.8f, 36, kBrick);
      Chimney(d, {2, 0, 0}, 1.6f, 28, kBrick);
      break;
    case Landmark::Obelisk:
      // A flat disc at 0.5, inside the rim drawn next, which rises to 0.8 and has the same inner
      // radius of 3.6.
      d.body.Paint(0x58B4C8).Lathe({{3.6f, 0.5f}, {0, 0.5f}}, 8);
      d.body.Paint(0xD9CDB2).Faceted().Lathe({{4, -1}, {4, 0.8f}, {3.6f, 0.8f}, {3.6f, 0}}, 8);
      d.body.Lathe({{1.7f, 0}, {1.7f, 2.4f}, {1.1f, 2.6f}, {0.65f, 13}, {0, 14.2f}}, 4);
      break;
    case Landmark::TvTower:
      d.body.Paint(kWhitewash).Lathe({{3.8f, -1}, {1.7f, 9}, {1.2f, 42}, {6, 46}}, 10);
      d.body.Paint(Lit(kPane * 1.5f)).Lathe({{6, 46}, {6, 48.5f}}, 10);
      d.body.Paint(kWhitewash).Lathe({{6, 48.5f}, {0.7f, 51}}, 10);
      d.body.Paint(kSignalRed).Lathe({{0.7f, 51}, {0.1f, 68}}, 5);
      break;
    case Landmark::Lighthouse:
      Lighthouse(d);
      break;
    case Landmark::Statue:
      Statue(d);
      break;
    case Landmark::WindPump:
      d.body.Paint(kWhitewash).Cylinder(-kUp, kUp * 1.2f, 3, 10);
      WindPump(d);
      break;
    case Landmark::Clock:
      ClockTower(d, paint);
      break;
    case Landmark::WaterTower:
      // Each piece starts at the radius and height where the last one ended, so the three colours
      // meet without a gap.
      d.body.Paint(kWhitewash).Lathe({{1.6f, -1}, {1.3f, 14}, {4.6f, 18}}, 10);
      d.body.Paint(paint.accent).Lathe({{4.6f, 18}, {4.6f, 21.5f}}, 10);
      d.body.Paint(kWhitewash).Lathe({{4.6f, 21.5f}, {0, 23}}, 10);
      break;
  }
  return Floodlit(d);
}

}  // namespace boleia::scenery
