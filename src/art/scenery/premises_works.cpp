// Farms, works and yards.
#include "art/kit/palette.h"
#include "art/scenery/equipment.h"
#include "art/scenery/houses.h"
#include "art/scenery/landmarks.h"
#include "art/scenery/premises.h"

namespace boleia::scenery {
namespace {

using palette::kConcrete;
using palette::kSteel;
using palette::kWhitewash;
using palette::kWood;

constexpr Color kBarnRed = Color::Hex(0xA8432F);

void Homestead(Premises& p, Vec2 at) {
  // Put takes the place as x and z, a turn in degrees, then a drawing function with the arguments
  // it wants after its Draft.
  p.Put(at, 0, Farmhouse, Vec3(16, 3.8f, 9), Paintwork{kWhitewash, p.legend.board});
}

// Roofs a box whose walls end at size.y with teeth that rise 3 m above it. Factory asks for 5
// teeth over 38 m, so half is 3.8 and each tooth is 7.6 m wide, climbing from 9.5 to 12.5.
void SawtoothRoof(Draft& d, Vec3 size, int teeth, Color wall) {
  const float half = size.x / teeth / 2, z = size.z / 2, low = size.y, high = low + 3;
  for (float x : Spaced(size.x, teeth)) {
    const Outline tooth{{x - half, low}, {x + half, high}, {x + half, low}};
    d.body.Paint(wall).Polygon(AtZ(tooth, z), kForward).Polygon(AtZ(tooth, -z), -kForward);
    // The zinc slope climbs towards +x, which leaves the upright face at x + half for the lit
    // glass below.
    d.body.Paint(kZinc).Quad({x - half, low, -z}, {x - half, low, z}, {x + half, high, z},
                             {x + half, high, -z});
    d.body.Paint(Lit(kPane * 1.5f));
    d.body.Quad({x + half, low, -z}, {x + half, high, -z}, {x + half, high, z}, {x + half, low, z});
  }
}

// Runs inside the frame that Depot opens over its hall, so the roof needs no offset of its own.
// The pick draws from p.random, which Depot goes on to use for pallets and containers.
void DepotRoof(Premises& p, Vec3 size) {
  switch (p.random.Int(0, 4)) {
    case 0:
      return VaultedRoof(p.d, size, 5, kZinc, p.legend.board);
    case 1:
      return PitchedRoof(p.d, size, 4.5f, 0.6f, palette::kRoofTile, kWhitewash);
    case 2:
      return SawtoothRoof(p.d, size, 6, p.legend.board);
    default:
      for (float x : Spaced(size.x, 3)) {
        p.Put({x, 0}, 0, VaultedRoof, Vec3(size.x / 3, size.y, size.z), 3.6f, kZinc, kWhitewash);
      }
  }
}

void Column(Draft& d, float radius, float height) {
  Silo(d, radius, height, kZinc);
  // Rings start at 7 m and repeat each 8 m while they are below the top. Heights of 30 and 24 both
  // give rings at 7, 15 and 23.
  for (float y = 7; y < height; y += 8) {
    d.trim.Paint(kSignalYellow).Cylinder(kUp * y, kUp * (y + 0.4f), radius + 0.9f, 8);
  }
  Rod(d.trim.Paint(kSteel), {radius + 0.5f, 0, 0}, {radius + 0.5f, height, 0}, 0.3f);
  d.Lamp({0, height - 2, radius + 0.6f}, 0.1f);
}

// Floors and columns, bricked up only in part.
void Skeleton(Draft& d, Vec3 size, Random& random) {
  // One solid covers the full volume, open bays included.
  d.Solid(kUp * (size.y / 2), size);
  // The margin of 1 absorbs rounding as y adds up. Without it, six storeys could end a hair under
  // size.y and start a seventh.
  for (float y = 0; y < size.y - 1; y += kStorey) {
    d.body.Paint(kConcrete).Box(kUp * (y + kStorey), {size.x + 0.8f, 0.35f, size.z + 0.8f});
    EachWall(d, size, [&](int, float width) {
      // A wall needs at least 5 m to get a bay. The 26 m side gets 5 bays of 5.2 m, the 16 m side
      // 3 of about 5.3 m.
      const int bays = static_cast<int>(width / 5);
      for (float x : Spaced(width, bays)) {
        // The chance of brick falls with height. Over six storeys it goes 1.1, 0.87, 0.63, 0.4,
        // 0.17 and -0.07, so the ground floor is walled all round and the top one stays open.
        if (random.Chance(1.1f - y / size.y * 1.4f)) {
          Panel(d.body.Paint(kBrick), {x, y + kStorey / 2, 0}, {width / bays, kStorey});
          Panel(d.trim.Paint(kDoorway), {x, y + 1.7f, 2 * kSkin}, {1.8f, 1.2f});
        }
        const float edge = x + width / bays / 2;
        // The rod already runs the full height and 1.5 m beyond, so the lowest storey's pass is
        // enough.
        if (y == 0) Rod(d.body.Paint(kConcrete), {edge, 0, 0}, {edge, size.y + 1.5f, 0}, 0.35f, 4);
      }
    });
  }
  // A dark core, half as wide and deep as the building, blocks the view straight through the open
  // bays.
  Block(d.body.Paint(kConcrete * 0.6f), {}, {size.x * 0.5f, size.y, size.z * 0.5f});
}

}  // namespace

void OpenShed(Draft& d, Vec3 size, Color roof) {
  Canopy(d, size, kWood * 0.7f, 0.2f);
  PitchedRoof(d, size + Vec3(0, 0.4f, 0), size.z * 0.2f, 0, roof, kWood);
}

void Barn(Draft& d, Vec3 size, Color wall) {
  Walls(d, size, wall);
  {
    // The roof is turned a quarter, with x and z swapped so that it still fits the walls. This
    // puts a gable over the door, and the window above size.y sits in it. The block ends the turn
    // before the front is drawn.
    const auto lengthwise = d.At({}, 90);
    PitchedRoof(d, {size.z, size.y, size.x}, size.x * 0.3f, 0, kZinc, wall);
  }
  const auto front = d.At({0, 0, size.z / 2});
  const Vec2 door(size.x * 0.4f, size.y * 0.78f);
  // The frame is 0.3 m larger than the door on each side. The door lies one skin further out, so
  // the two faces don't fight for the same depth.
  Panel(d.trim.Paint(kWhitewash), {0, door.y / 2, kSkin}, door + 0.6f);
  Panel(d.trim.Paint(wall * 0.65f), {0, door.y / 2, 2 * kSkin}, door);
  // Each rod goes from the foot of one side to the top of the other, so the pair makes a cross.
  for (float x : {-door.x / 2, door.x / 2}) {
    Rod(d.trim.Paint(kWhitewash), {x, 0, 0.1f}, {-x, door.y, 0.1f}, 0.14f);
  }
  Window(d, {0, size.y + 1}, Vec2(1.3f), kWhitewash, true);
}

// Draws walls, doors and windows but no roof; Depot, Factory, CementWorks and Port each add their
// own with the same size.
void Hall(Draft& d, Vec3 size, Color brand, int doors) {
  StripedWalls(d, size, Color::Hex(0xE6E2D6),
               {{.high = 1.2f, .color = kConcrete * 0.85f}, {size.y - 1.6f, size.y, brand}});
  EachWall(d, size, [&](int wall, float width) {
    // Wall 0 takes the roller doors and the lamp, and returns before the windows that the other
    // walls get.
    if (wall == 0) {
      for (float x : Spaced(width - 2, doors)) {
        Panel(d.trim.Paint(kDoorway), {x, 2.4f, 1.5f * kSkin}, {4.5f, 4.9f});
        RollerDoor(d, x, {3.9f, 4.5f}, Lerp(brand, kZinc, 0.55f));
      }
      d.Lamp({0, 5.4f, 1}, 11);
      return;
    }
    for (float x : Spaced(width - 2, static_cast<int>(width / 6))) {
      Window(d, {x, size.y - 3}, {3.6f, 1}, kZinc, x > 0);
    }
  });
}

void Office(Draft& d, Vec3 size, Color wall, Color brand) {
  // A generator of its own, so the storeys take no draws from the premises' sequence.
  Random random;
  Walls(d, size, wall);
  FlatRoof(d, size, brand);
  Storeys(d, size, 0, kWhitewash, random);
  const auto front = d.At({0, 0, size.z / 2 + 2 * kSkin});
  Door(d, 0, {2.6f, 2.5f}, Lit(kPane), brand);
  d.trim.Paint(brand).Box({0, 2.85f, 0.8f}, {4.4f, 0.25f, 1.6f});
}

void Farm(Premises& p) {
  Homestead(p, {-17, 4});
  p.Put({10, 3}, 0, Barn, Vec3(15, 6.5f, 19), kBarnRed);
  p.Put({23, 2}, 0, Silo, 3.6f, 14.0f, kZinc);
  p.Put({-3, -4}, 0, WindPump);
  p.Put({-2, 11}, 35, Tractor, kSignalRed);
  p.Put({23, 12}, 0, HayBales, 4);
}

void GrainFarm(Premises& p) {
  for (float x : {-2.0f, 10.0f, 22.0f}) p.Put({x, 3}, 0, Silo, 5.6f, 16.0f, kZinc * 1.08f);
  p.Put({-10, 3}, 0, Lattice, 2.6f, 2.6f, 26.0f, kSteel);
  p.d.body.Paint(p.legend.board).Box({-10, 26.5f, 3}, {3.6f, 3, 3.6f});
  // Runs at 19.2 m, clear of the 16 m silos, from the lattice tower to just past the centre of the
  // last silo.
  p.d.body.Paint(kSteel).Beam({-10, 19.2f, 3}, {23, 19.2f, 3}, {1.3f, 1});
  // The silos are 5.6 in radius at z = 3, so their fronts reach 8.6 and the name hangs 0.2 m
  // before them.
  p.Name({10, 12, 8.8f}, {22, 3.4f});
  p.Put({-21, 3}, 0, Barn, Vec3(13, 6, 18), kBarnRed);
  p.Put({-9, 11}, 0, Heap, 3.4f, Color::Hex(0xE8BC45));
  p.Put({5, 12.5f}, 80, Tractor, kSignalGreen);
}

void Ranch(Premises& p) {
  Homestead(p, {19, 4});
  p.Put({-12, 5.5f}, 0, Pen, Vec2(30, 17), kWhitewash);
  p.Put({-13, -9}, 0, OpenShed, Vec3(26, 4.2f, 9), palette::kRoofTile);
  p.Put({-13, -8}, 0, HayBales, 8);
  p.Put({6.5f, -6}, 0, WindPump);
  for (int i = 0; i < 10; ++i) {
    // Keeps the herd in the pen, which spans x -27 to 3 and z -3 to 14. The cows run from x -24 to
    // 0.3 in two rows, at z 0 to 4 and 7 to 11. Being a statement of its own, this draws before
    // the turn does; C++ leaves the order of draws within one call's arguments open.
    const Vec2 at(-24 + i * 2.7f, (i % 2 ? 2 : 9) + p.random.Range(-2, 2));
    p.Put(at, p.random.Range(0, 360), Cow, i % 4 ? kWhitewash : Color::Hex(0x8A5A36), i % 3 == 0);
  }
}

void Sawmill(Premises& p) {
  p.Put({10, 2}, 0, OpenShed, Vec3(26, 7, 16), Color::Hex(0xA65F42));
  // These walls span z -5 to 1 under a roof that spans -6 to 10, so the front stays open for the
  // pallets.
  p.Put({10, -2}, 0, Walls, Vec3(24, 7, 6), kWood);
  p.Name({10, 6, 10.3f}, {19, 2.6f});
  p.Put({10, 8}, 0, Pallets, 11, Color::Hex(0xE6BC7E), p.random);
  for (float x : {-24.0f, -16.0f, -8.0f}) p.Put({x, 9}, 0, LogStack, x == -16 ? 5 : 4, p.random);
  p.Put({-15, -7}, 0, Heap, 7.0f, Color::Hex(0xDDA860));
  // Ends 7 m up, over the near side of the sawdust-coloured heap at {-15, -7}.
  Conveyor(p.d, {-2, 2, -3}, {-14, 7, -7}, kSignalGreen);
  Chimney(p.d, {26, 0, -4}, 1.3f, 21, kBrick);
}

void Depot(Premises& p) {
  const Vec3 size(36, p.random.Range(9, 11), 21);
  // Swaps which side the hall stands on. With side 1 the hall covers x -27 to 9 and the office
  // starts at 9.05; the trailer and the containers follow further out. Positions are mirrored, the
  // pieces themselves are not.
  const float side = p.random.Chance(0.5f) ? 1 : -1;
  {
    const auto hall = p.d.At({side * -9, 0, 0});
    Hall(p.d, size, p.legend.board, 5);
    DepotRoof(p, size);
    p.Name({0, size.y - 0.6f, size.z / 2 + 0.6f}, {25, 3.8f});
    // Block is placed by its base and Solid by its centre, hence 0 here and 0.55 below for the
    // same dock.
    Block(p.d.body.Paint(kConcrete), {0, 0, 12}, {size.x, 1.1f, 3});
    p.d.Solid({0, 0.55f, 12}, {size.x, 1.1f, 3});
    p.d.body.Paint(p.legend.board).Box({0, 5.7f, 12.2f}, {size.x, 0.3f, 3.4f});
    for (float x : Spaced(size.x, 15)) {
      Panel(p.d.trim.Paint(kSignalYellow), {x, 0.85f, 13.5f + kSkin}, {1.2f, 0.4f});
    }
    // Lifts the pallets onto the dock, within the hall's frame. Both frames end with the block, so
    // what follows is placed from the middle of the lot again.
    const auto onDock = p.d.At(kUp * 1.1f);
    for (float x : {-10.0f, 10.0f}) p.Put({x, 12}, 0, Pallets, 2, kCardboard, p.random);
  }
  p.Put({side * 14.5f, 5}, 0, Office, Vec3(10.9f, 6.6f, 12), kWhitewash, p.legend.board);
  p.Put({side * 22.5f, 7}, 0, ParkedTrailer, p.legend.board);
  p.Put({side * 26.5f, 6}, 0, Containers, 1, 2, p.random);
}

void Factory(Premises& p) {
  const Vec3 size(38, 9.5f, 22);
  p.Put({7, 1}, 0, Hall, size, p.legend.board, 3);
  p.Put({7, 1}, 0, SawtoothRoof, size, 5, Color::Hex(0xE6E2D6));
  p.Name({7, 7.6f, 12.1f}, {26, 3.6f});
  for (float x : {0.0f, 8.0f}) Chimney(p.d, {x, 0, -12}, 1.5f, 28 + x / 2, kConcrete);
  for (float x : {-24.0f, -16.5f})
    p.Put({x, 5}, 0, Silo, 3.3f, 15.0f, Lerp(p.legend.board, kWhite, 0.6f));
  // Slopes from above the far silo to the hall roof. At x = -9 the first tooth is about 10.7 high,
  // just under the beam's end at 11.
  p.d.body.Paint(kSteel).Beam({-24, 17, 5}, {-9, 11, 5}, Vec2(0.8f));
  p.Put({-20, 12.5f}, 0, Pallets, 6, kCardboard, p.random);
  p.Put({13, 13.5f}, 0, Drums, kSignalBlue);
}

void CementWorks(Premises& p) {
  for (float x : {6.0f, 14.5f, 23.0f}) p.Put({x, 4}, 0, Silo, 4.2f, 22.0f, Color::Hex(0xD8D3C6));
  p.d.body.Paint(p.legend.board).Box({14.5f, 24.2f, 4}, {22, 3, 4.5f});
  p.Name({14.5f, 15, 8.4f}, {23, 3.8f});
  const Vec3 tower(9, 17, 10);
  p.Put({-5, 3}, 0, Hall, tower, p.legend.board, 1);
  p.Put({-5, 3}, 0, FlatRoof, tower, kZinc);
  Chimney(p.d, {-4, 0, -9}, 1.6f, 36, kConcrete);
  // Ends half a metre inside the tower, whose wall stands at x = -9.5.
  Conveyor(p.d, {-27, 1, -4}, {-9, 15, 2}, kSignalYellow);
  p.Put({-21, -7}, 0, Heap, 7.5f, kGravel);
  p.Put({-22, 8}, 0, Heap, 6.0f, kSand);
  p.Put({14, 12.5f}, 0, Pallets, 9, kWhitewash * 0.9f, p.random);
}

void Refinery(Premises& p) {
  for (float x : {-20.5f, -4.0f}) p.Put({x, 4}, 0, StorageTank, 7.6f, 12.0f, p.legend.board);
  p.Name({-12, 6, 12}, {21, 3.2f});
  p.Put({8, -3}, 0, Column, 1.9f, 30.0f);
  p.Put({13, -5}, 0, Column, 1.4f, 24.0f);
  p.Put({21.5f, 5}, 0, Canopy, Vec3(8, 6, 8), kSteel, 0.3f);
  p.d.body.Paint(kWhitewash).Sphere({21.5f, 7.5f, 5}, 6, 12);
  p.d.Solid({21.5f, 4, 5}, Vec3(8));
  Chimney(p.d, {22, 0, -10}, 0.9f, 40, kSteel);
  // The flame reaches from 39.6 to 44.4, so its foot overlaps the tip of the 40 m chimney.
  p.d.body.Paint(Lit(Color::Hex(0xFF9A26))).Ellipsoid({22, 42, -10}, {0.9f, 2.4f, 0.9f}, 5);
  p.d.Lamp({22, 42, -9}, 0.1f);
  float y = 1.2f;
  for (Color color : {kSignalYellow, kSteel, kSignalRed}) {
    // Pipes lie at heights 1.2, 2.0 and 2.8. Adding y to the turning point staggers the risers at
    // x 8.2, 9.0 and 9.8, so the pipes never cross.
    p.d.trim.Paint(color).Tube(
        {{-27, y, 14}, {7 + y, y, 14}, {7 + y, y + 6, 14}, {7 + y, y + 6, -3}}, 0.3f, 5);
    y += 0.8f;
  }
  for (float x : Spaced(34, 5))
    Block(p.d.trim.Paint(kConcrete), {x - 9, 0, 14}, {0.4f, 3.2f, 0.9f});
}

void Port(Premises& p) {
  // The water lies beyond -half.y, so the quay's pieces are measured from that edge and follow the
  // lot's size.
  const Vec2 half = p.lot / 2.0f;
  for (float x : Spaced(p.lot.x, 8)) {
    Block(p.d.trim.Paint(kSignalYellow), {x, 0, 0.8f - half.y}, {0.6f, 0.7f, 0.6f});
  }
  {
    const auto moored = p.d.At({0, p.waterLevel, -half.y - 12});
    Ship(p.d, p.random);
  }
  for (float x : {-17.0f, 17.0f}) p.Put({x, 7 - half.y}, 0, QuayCrane, Color::Hex(0xE2622B));
  // The plot is wider than the yard, so these stand on either side of it.
  for (float z : {0.0f, 22.0f, 42.0f, 60.0f})
    p.Put({half.x - 14, z}, 90, Containers, 5, 4, p.random);
  p.Put({16 - half.x, 2}, 0, Containers, 8, 3, p.random);
  // Turned a quarter, the 46 m hall runs along z from 19 to 65. The frame lasts to the end of the
  // function, so anything placed from the middle of the lot must come before it.
  const auto shed = p.d.At({15 - half.x, 0, 42}, 90);
  const Vec3 size(46, 10, 22);
  Hall(p.d, size, p.legend.board, 5);
  PitchedRoof(p.d, size, 3.4f, 0, kZinc, kWhitewash);
  p.Name({0, size.y - 1, size.z / 2 + 0.6f}, {24, 3.8f});
}

void CouncilYard(Premises& p) {
  p.Put({-17, 6}, 0, Office, Vec3(19, 6.8f, 11), palette::kPastels[0], p.legend.board);
  p.Name({-17, 8.4f, 11.2f}, {17, 2.6f});
  p.Put({-5, 12}, 0, Flag, kSignalGreen, kSignalYellow);
  p.Put({8, 3}, 0, OpenShed, Vec3(20, 5.5f, 14), kZinc);
  for (float x : {3.0f, 8.0f, 13.0f}) p.Put({x, 7}, 0, Tractor, kSignalYellow);
  p.Put({24, 8}, 0, Heap, 4.6f, kGravel);
  p.Put({24, -3}, 0, Heap, 4.8f, kSand);
}

void BuildingSite(Premises& p) {
  // The height is a whole number of storeys, as Skeleton's loop expects. Its slabs stand out 0.4 m
  // to z = 8.4, which the name at 8.6 clears.
  p.Put({-10, 0}, 0, Skeleton, Vec3(26, 6 * kStorey, 16), p.random);
  p.Name({-10, 9, 8.6f}, {20, 3});
  p.Put({9, -2}, 170, TowerCrane);
  p.Put({22, 8}, 0, Heap, 5.0f, kSand);
  p.Put({21, -6}, 90, Containers, 2, 2, p.random);
  p.Put({-10, 12.5f}, 0, Pallets, 10, kBrick, p.random);
  p.Put({10, 11}, -30, Tractor, kSignalYellow);
}

void TrailerYard(Premises& p) {
  const Color stripes[] = {kSignalRed, kSignalBlue, kSignalGreen, kSignalYellow};
  // The shift of -9 matches the shed's centre, so the row stays under its roof.
  for (float x : Spaced(36, 7)) p.Put({x - 9, 6}, 0, ParkedTrailer, p.random.Pick(stripes));
  p.Put({-9, 4}, 0, OpenShed, Vec3(38, 6, 14), kZinc);
  p.Name({-9, 7.2f, 11.7f}, {20, 2.8f});
  p.Put({21, 7}, 0, Office, Vec3(11, 3.6f, 8), kWhitewash, p.legend.board);
}

}  // namespace boleia::scenery
