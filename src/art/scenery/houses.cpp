/*
 * Builds the houses and shops of a street, and the block that carries a lot over falling ground.
 * The lot's front edge is at z = 0 and the building lies behind it, towards -z. A builder first
 * moves the origin to the middle of its walls, then adds walls, roof and openings around that
 * point. Each such move lasts as long as the scope object it returns, so the named but unread
 * locals matter, and so do the inner braces that end some of them early. Random draws are taken in
 * sequence, so a new draw changes what follows it.
 */
#include "art/scenery/houses.h"

#include "art/kit/palette.h"

namespace boleia::scenery {
namespace {

using palette::kConcrete;
using palette::kWhitewash;

constexpr float kLitShare = 0.6f;

Color Tiles(Random& random) {
  return Lerp(palette::kRoofTile, Color::Hex(0x99553A), random.Value()) * random.Range(0.95f, 1.1f);
}

// Moves the origin to the middle of walls that stand this far back from the pavement.
Draft::Scope SetBack(Draft& d, Vec3 size, float gap) { return d.At({0, 0, -gap - size.z / 2}); }

void WaterTank(Draft& d, Vec3 foot) {
  const auto there = d.trim.At(foot);
  d.trim.Paint(0x2F74C0).Lathe({{0.6f, 0}, {0.8f, 0.9f}, {0, 1.15f}}, 6);
}

// A door and windows at the front, and windows round the rest.
void GroundFloor(Draft& d, Vec3 size, Vec2 window, Color door, Color frame, Random& random) {
  // Wall 0 is the front. A front 8 wide has three bays and the door takes the second, so the front
  // must be at least 5 wide to have one. Comparing floats exactly is sound here, as x is a copy of
  // an element of `bays`. Windows start 1.1 up and the door is 1.1 taller than they are, so their
  // tops line up.
  EachWall(d, size, [&](int wall, float width) {
    const std::vector<float> bays = Spaced(width, wall == 0 ? static_cast<int>(width / 2.5f) : 2);
    for (float x : bays) {
      if (wall == 0 && x == bays[1]) {
        Door(d, x, {1.1f, 1.1f + window.y}, door, frame);
      } else {
        Window(d, {x, 1.1f + window.y / 2}, window, frame, random.Chance(kLitShare));
      }
    }
  });
}

void GardenWall(Draft& d, Paintwork paint) {
  constexpr float kHalf = kLotWidth / 2, kHigh = kFooting + 1.15f;
  // Each half of the front wall runs from 1.2 to 5.5: its middle is at 3.35 and it is 4.3 long.
  // The posts cover 1.05 to 1.45 and leave 2.1 clear, which is the width the gate's bars are
  // spaced over. The walls start at -kFooting, so kHigh counts the buried part too.
  for (float side : {-1.0f, 1.0f}) {
    Block(d.trim.Paint(Lerp(paint.wall, kWhitewash, 0.5f)),
          {side * (kHalf + 1.2f) / 2, -kFooting, -0.2f}, {kHalf - 1.2f, kHigh, 0.22f});
    Block(d.trim, {side * (kHalf - 0.12f), -kFooting, -kLotDepth / 2 - 0.15f},
          {0.22f, kHigh, kLotDepth - 0.3f});
    Block(d.fine.Paint(paint.accent), {side * 1.25f, -kFooting, -0.2f}, {0.4f, kHigh + 0.4f, 0.4f});
  }
  for (float x : Spaced(2.1f, 7))
    Panel(d.fine.Paint(palette::kIron), {x, 0.5f, -0.2f}, {0.07f, 1.6f});
  // One box across the whole lot, so the gate stops things as the wall does.
  d.Solid({0, 0.5f, -0.3f}, {kLotWidth, 1.4f, 0.4f});
}

void Cottage(Draft& d, Paintwork paint, Random& random) {
  GardenWall(d, paint);
  const Vec3 size(random.Range(7.6f, 8.8f), 3.1f, 8);
  // With a depth of 8 and a gap of 3.4 the origin moves to z = -7.4, which leaves the front wall
  // at -3.4. The garden wall is measured from the lot's edge, so it has to come before this.
  const auto house = SetBack(d, size, 3.4f);
  StripedWalls(d, size, paint.wall, {{.high = 0.7f, .color = paint.wall * 0.72f}});
  GroundFloor(d, size, {1.3f, 1.15f}, paint.accent, kWhitewash, random);
  const bool hipped = random.Chance(0.5f);
  // Turned by 90 degrees, the roof's own x runs along the depth of the house, hence the swapped
  // size below.
  const auto gableToStreet = d.At({}, hipped ? 0 : 90);
  PitchedRoof(d, hipped ? size : Vec3(size.z, size.y, size.x), 2, hipped ? 0.8f : 0, Tiles(random),
              paint.wall);
}

void Colonial(Draft& d, Paintwork paint, int storeys, Random& random) {
  const Vec3 size(kLotWidth - 0.1f, storeys * kStorey + random.Range(0.6f, 1.2f), 9);
  const auto house = SetBack(d, size, 0.2f);
  StripedWalls(d, size, paint.wall, {{.high = 0.75f, .color = paint.accent}});
  Band(d, size, size.y - 0.45f, size.y, paint.accent);
  PitchedRoof(d, size, 2.3f, storeys > 1 ? 0.8f : 0, Tiles(random), paint.wall);
  GroundFloor(d, size, {1, 1.6f}, paint.accent * 0.7f, paint.accent, random);
  Storeys(d, size, 1, paint.accent, random);
  const auto front = d.At({0, 0, size.z / 2});
  for (float side : {-1.0f, 1.0f}) {
    Panel(d.trim.Paint(paint.accent), {side * (size.x / 2 - 0.2f), size.y / 2, kSkin},
          {0.4f, size.y});
  }
  if (storeys == 1) return;
  d.trim.Paint(kWhitewash).Box({0, kStorey + 0.3f, 0.35f}, {size.x - 1.6f, 0.16f, 0.7f});
  d.fine.Paint(palette::kIron);
  // The balusters reach from 0.35 to 1.25 above the storey line, from within the slab up to this
  // rail.
  Panel(d.fine, {0, kStorey + 1.25f, 0.68f}, {size.x - 1.6f, 0.07f});
  for (float x : Spaced(size.x - 1.3f, 18))
    Panel(d.fine, {x, kStorey + 0.8f, 0.68f}, {0.06f, 0.9f});
}

void Parapet(Draft& d, Paintwork paint, Random& random) {
  const Vec3 size(kLotWidth - 0.1f, 3.6f, 10);
  const auto house = SetBack(d, size, 0.2f);
  StripedWalls(d, size, paint.wall, {{.high = 0.8f, .color = paint.accent}});
  GroundFloor(d, size, {1, 1.4f}, paint.accent * 0.8f, kWhitewash, random);
  {
    // The braces end this turn before the stepped front is placed.
    const auto behind = d.At({0, 0, -0.5f}, 90);
    PitchedRoof(d, {size.z - 1, size.y, size.x - 0.8f}, 1.3f, 0, Tiles(random), paint.wall);
  }
  const auto front = d.At({0, size.y, size.z / 2 - 0.2f});
  const float step = random.Range(0.35f, 0.6f);
  // Each step starts where the one below it ends. With a step of 0.5 they cover 0 to 0.9, 0.9 to
  // 1.4 and 1.4 to 1.9, at 100, 64 and 28 percent of the width.
  for (int i = 0; i < 3; ++i) {
    const float width = size.x * (1 - i * 0.36f), low = i == 0 ? 0 : 0.4f + i * step;
    const float high = 0.4f + (i + 1) * step;
    Block(d.body.Paint(paint.wall), kUp * low, {width, high - low, 0.4f});
    Block(d.trim.Paint(kWhitewash), kUp * (high - 0.12f), {width + 0.1f, 0.16f, 0.52f});
  }
  Panel(d.trim.Paint(kWhitewash), {0, -0.1f, 0.2f + kSkin}, {size.x, 0.2f});
  const auto lozenge = d.trim.At({0, 0.85f, 0.2f + kSkin}, {0, 0, 45});
  Panel(d.trim.Paint(paint.accent), {}, Vec2(0.7f));
}

void Brick(Draft& d, Paintwork paint, Random& random) {
  const Vec3 size(random.Range(8.5f, 10), kStorey * 2, 9);
  const auto house = SetBack(d, size, 0.6f);
  StripedWalls(d, size, kBrick, {{.high = kStorey - 0.2f, .color = paint.wall}});
  Band(d, size, kStorey - 0.2f, kStorey + 0.15f, kConcrete);
  FlatRoof(d, size, kConcrete);
  GroundFloor(d, size, {1.4f, 1.1f}, paint.accent, kWhitewash, random);
  Storeys(d, size, 1, kConcrete, random);
  WaterTank(d, {2, size.y + 0.3f, 2});
}

void Cabin(Draft& d, Paintwork paint, Random& random) {
  constexpr float kFloor = 1.7f;
  const Vec3 size(7.6f, 2.7f, 8);
  const auto house = SetBack(d, size, 3.4f);
  {
    const auto deck = d.At({0, 0, 0.9f});
    Canopy(d, {size.x + 0.6f, kFloor - 0.2f, size.z + 2.4f}, palette::kWood * 0.8f, 0.2f);
  }
  // Measured from the ground, so the steps come before the origin is raised to the floor. The
  // lowest ends at z = 7.27, just inside the lot's edge at 7.4.
  for (int i = 0; i < 4; ++i) {
    d.fine.Paint(palette::kWood).Box({0, 1.3f - i * 0.35f, 6.2f + i * 0.3f}, {1.3f, 0.1f, 0.34f});
  }
  const auto raised = d.At(kUp * kFloor);
  Walls(d, size, paint.wall);
  for (float y : {0.5f, 1.2f, 1.9f}) Band(d, size, y, y + 0.06f, paint.wall * 0.75f);
  GroundFloor(d, size, {1.1f, 1}, paint.accent, kWhitewash, random);
  // The roof is 1.6 longer than the house and moved 0.8 forward, so all the extra length hangs
  // over the front.
  const auto gableToStreet = d.At({0, 0, 0.8f}, 90);
  PitchedRoof(d, {size.z + 1.6f, size.y, size.x}, 2, 0,
              random.Chance(0.5f) ? kZinc : Color::Hex(0xA65F42), paint.accent);
}

void Shed(Draft& d, Paintwork paint, Random& random) {
  // The least height, 4.8, still clears the door, 4 high, and the side windows, whose tops are at
  // 4.1.
  const Vec3 size(kLotWidth - 0.4f, random.Range(4.8f, 6), 12);
  const auto house = SetBack(d, size, 0.6f);
  StripedWalls(d, size, paint.wall, {{.high = 1.4f, .color = paint.accent}});
  VaultedRoof(d, size, 1.9f, kZinc, paint.wall);
  EachWall(d, size, [&](int wall, float width) {
    if (wall == 0) return RollerDoor(d, 0, {5, 4}, kZinc * 0.85f);
    for (float x : Spaced(width, 3)) Window(d, {x, 3.7f}, {2.4f, 0.8f}, kZinc, false);
  });
}

void Flats(Draft& d, Paintwork paint, Random& random) {
  const int storeys = random.Int(4, 11);
  const Vec3 size(kLotWidth - 1, storeys * kStorey + 0.5f, 11);
  const auto house = SetBack(d, size, 1);
  StripedWalls(d, size, paint.wall, {{.high = 0.8f, .color = kConcrete}});
  FlatRoof(d, size, paint.accent);
  Block(d.body.Paint(paint.wall), kUp * size.y, {3.5f, 2.6f, 4});
  Band(d, size, kStorey - 0.4f, kStorey, paint.accent);
  EachWall(d, size, [&](int wall, float width) {
    if (wall == 0) Door(d, 0, {2, 2.4f}, Lit(kPane), paint.accent);
    for (float x : {-3.0f, 3.0f}) Window(d, {x, 1.7f}, {2, 1.2f}, kWhitewash, wall == 0);
    // Ribbons of glass, in the body so that a skyline has windows.
    for (int storey = 1; storey < storeys; ++storey) {
      for (float x : Spaced(width - 0.6f, 2)) {
        d.body.Paint(random.Chance(0.45f) ? Lit(kPane * 1.3f) : kPane * 1.5f);
        Panel(d.body, {x, storey * kStorey + 1.8f, 3 * kSkin}, {width / 2 - 1.5f, 1.4f});
        // Skips only the bar down the middle of the pane; the glass itself is already drawn.
        if (storey > 3) continue;  // above what a driver sees from close by
        Panel(d.fine.Paint(kWhitewash), {x, storey * kStorey + 1.8f, 4 * kSkin}, {0.14f, 1.4f});
      }
      if (wall != 0) continue;
      // The balcony front ends 1.1 above the storey line, just where the glass begins.
      Block(d.trim.Paint(paint.accent), {0, storey * kStorey + 0.1f, 0.4f}, {width - 1, 1, 0.8f});
    }
  });
}

}  // namespace

void Storeys(Draft& d, Vec3 size, int first, Color frame, Random& random) {
  EachWall(d, size, [&](int wall, float width) {
    // A storey gets its row only if nine tenths of it fits under the top of the wall. Walls of 2 *
    // kStorey have room for storey 1, which needs 1.9, but not for storey 2, which needs 2.9.
    for (int storey = first; (storey + 0.9f) * kStorey < size.y; ++storey) {
      for (float x : Spaced(width, static_cast<int>(width / (wall == 0 ? 2.7f : 4)))) {
        Window(d, {x, storey * kStorey + 1.75f}, {1.2f, 1.4f}, frame, random.Chance(kLitShare));
      }
    }
  });
}

void Farmhouse(Draft& d, Vec3 size, Paintwork paint) {
  constexpr float kVeranda = 2.6f;
  // Its own source, so that a caller's sequence is not moved on.
  Random random;
  StripedWalls(d, size, paint.wall, {{.high = 0.7f, .color = paint.accent}});
  GroundFloor(d, size, {1.1f, 1.4f}, paint.accent, paint.accent, random);
  for (float x : Spaced(size.x + 2, 5)) {
    const Vec3 foot(x, -kFooting, size.z / 2 + kVeranda - 0.2f);
    Rod(d.trim.Paint(paint.accent), foot, {x, size.y, foot.z}, 0.13f, 4);
  }
  // Half the veranda's depth forward and the whole of it deeper: the roof's back edge stays over
  // the back wall and its front edge passes the posts by 0.2.
  const auto overVeranda = d.At({0, 0, kVeranda / 2});
  PitchedRoof(d, size + Vec3(0, 0, kVeranda), 2.6f, 0.85f, palette::kRoofTile, paint.wall);
}

Model MakeHouse(House house, Paintwork paint, Random& random) {
  Draft d;
  // There is no default, so a new kind of house needs a case here or it comes out empty.
  switch (house) {
    case House::Cottage:
      Cottage(d, paint, random);
      break;
    case House::Colonial:
    case House::Sobrado:
      Colonial(d, paint, house == House::Sobrado ? 2 : 1, random);
      break;
    case House::Parapet:
      Parapet(d, paint, random);
      break;
    case House::Brick:
      Brick(d, paint, random);
      break;
    case House::Cabin:
      Cabin(d, paint, random);
      break;
    case House::Shed:
      Shed(d, paint, random);
      break;
    case House::Flats:
      Flats(d, paint, random);
      return d.Take(kSkylineReach);
  }
  return d.Take();
}

Model MakePlinth() {
  Draft d;
  const Vec3 size(kLotWidth, kPlinthDepth, kLotDepth);
  // Block takes the middle of its foot and Solid the middle of the box, so both span y = -4.2 to
  // -0.2.
  Block(d.body.Paint(0xA59A86), {0, -size.y - 0.2f, -size.z / 2}, size);
  d.Solid({0, -size.y / 2 - 0.2f, -size.z / 2}, size);
  return d.Take();
}

Model MakeShop(Lettering& lettering, const Legend& legend, Color wall, int storeys,
               Random& random) {
  Draft d;
  {
    constexpr float kShopFloor = 4.9f;
    const Vec3 size(kLotWidth - 0.1f, kShopFloor + (storeys - 1) * kStorey, 11);
    const auto shop = SetBack(d, size, 0.3f);
    StripedWalls(d, size, wall, {{.high = 0.6f, .color = legend.board * 0.85f}});
    FlatRoof(d, size, kWhitewash);
    WaterTank(d, {-2.5f, size.y + 0.3f, -2});
    {
      // Storeys counts from the origin, so this lifts it to the upper floor and passes only the
      // height above the shop. With one storey that height is 0 and no window is drawn; with three
      // it is 2 * kStorey, which gives two rows.
      const auto upstairs = d.At(kUp * (kShopFloor - 0.3f));
      Storeys(d, {size.x, size.y - kShopFloor, size.z}, 0, kWhitewash, random);
    }
    EachWall(d, size, [&](int side, float width) {
      if (side == 0) return;
      for (float x : Spaced(width, 2)) Window(d, {x, 2.2f}, {1.8f, 1.1f}, kWhitewash, x > 0);
    });
    const auto front = d.At({0, 0, size.z / 2});
    Signboard(d, lettering, legend, {0, 4, 0}, {size.x - 1, 1.35f});
    Awning(d, size.x - 1, 3.25f, legend.board);
    // Two boards back to back, so that the icon shows from both ways along the street.
    for (float yaw : {90.0f, -90.0f}) {
      const auto blade = d.At({size.x / 2 - 0.25f, 0, 0.6f}, yaw);
      Signboard(d, lettering, {{}, legend.icon, legend.board}, kUp * 5.6f, Vec2(1.5f));
    }
    Door(d, 0, {1.7f, 2.5f}, Lit(kDoorway), kWhitewash);
    for (float x : {-3.1f, 3.1f}) Window(d, {x, 1.6f}, {3.2f, 1.7f}, kWhitewash, true);
  }
  return d.Take();
}

}  // namespace boleia::scenery
