// Shops, and the places that look after people and trucks.
#include "art/kit/palette.h"
#include "art/scenery/equipment.h"
#include "art/scenery/houses.h"
#include "art/scenery/landmarks.h"
#include "art/scenery/premises.h"

namespace boleia::scenery {
namespace {

using palette::kPastels;
using palette::kWhitewash;

// Glazed along its front under a deep fascia that carries the name.
void Store(Premises& p, Vec2 at, Vec3 size, Color wall) {
  Draft& d = p.d;
  const auto there = d.At(Raised(at, 0));
  // The fascia takes the top 28% of the wall: for a height of 6.4 it starts at about 4.6.
  StripedWalls(d, size, wall, {{size.y * 0.72f, size.y, p.legend.board}});
  FlatRoof(d, size, p.legend.board);
  const auto front = d.At({0, 0, size.z / 2});
  // About one window to 4 m of front: 26 m gets 6 of them, at 4 m between centres.
  for (float x : Spaced(size.x - 2, static_cast<int>(size.x / 4))) {
    Window(d, {x, 1.75f}, {3.2f, 2.5f}, kWhitewash, true);
  }
  Awning(d, size.x - 1, 3.8f, p.legend.board);
  // The board is 5.4 times as wide as high, so it takes about 86% of the front until the height
  // reaches its limit of 4.4.
  const float height = std::min(size.x * 0.16f, 4.4f);
  Legend reversed = p.legend;
  // The fascia behind already has the board's colour, so the sign swaps its two colours to stand
  // out. The swap is made on a copy, which leaves the firm's legend as it was for later signs.
  std::swap(reversed.board, reversed.ink);
  Signboard(d, p.lettering, reversed, {0, size.y - 0.2f, 0.2f}, {height * 5.4f, height});
  d.Lamp({0, 3, 1.6f}, 10);
}

void Terrace(Premises& p, float x, int tables) {
  // Tables get 4.2 m each along x and a random depth. The draws come from the premises' own
  // generator, so adding or moving a call changes what is drawn after it.
  for (float table : Spaced(tables * 4.2f, tables)) {
    p.Put({x + table, p.random.Range(10, 12.5f)}, 0, Parasol, p.legend.board);
  }
}

// A vaulted shed with the name on its gable.
void Bays(Premises& p, Vec2 at, Vec3 size, int doors) {
  const auto there = p.d.At(Raised(at, 0));
  Hall(p.d, size, p.legend.board, doors);
  VaultedRoof(p.d, size, size.x * 0.16f, kZinc, kWhitewash);
  // The name stands just clear of the front, centred 0.3 m above the top of the walls so that it
  // overlaps the gable.
  p.Name({0, size.y + 0.3f, size.z / 2 + 0.1f}, {size.x * 0.72f, std::min(size.x * 0.13f, 3.6f)});
}

void Lodge(Draft& d, Vec3 size, Paintwork paint) {
  Random random;
  Walls(d, size, paint.wall);
  Storeys(d, size, 0, paint.accent, random);
  PitchedRoof(d, size, 3, 0.9f, palette::kRoofTile, paint.wall);
  // The gallery is 2.2 m deep, so moving it out by half of that brings its back edge to the wall.
  const auto gallery = d.At({0, 0, size.z / 2 + 1.1f});
  Canopy(d, {size.x, kStorey - 0.2f, 2.2f}, kWhitewash, 0.25f);
  // The railing stands on the slab: both the slab's top and the railing's foot are at 3.15 m.
  d.trim.Paint(paint.accent).Box({0, kStorey + 0.5f, 1.05f}, {size.x, 0.9f, 0.1f});
}

}  // namespace

void CarPark(Premises& p, Vec2 at, int bays) {
  constexpr uint32_t kColors[] = {0xE8E6E0, 0xB7BCC2, 0xB5322A, 0x2C5C9A, 0x33363B, 0xD9B23A};
  for (float bay : Spaced(bays * 2.9f, bays)) {
    // About a quarter of the bays stay empty, and those draw no colour from the generator.
    if (p.random.Chance(0.25f)) continue;
    p.Put({at.x + bay, at.y}, 180, ParkedCar, Color::Hex(p.random.Pick(kColors)));
  }
}

void Market(Premises& p) {
  Store(p, {-9, 2}, {26, 6.4f, 16}, kPastels[0]);
  float x = -19;
  for (uint32_t fruit : {0xE8892B, 0x5FA33C, 0xD23B2C, 0xF0CE3A}) {
    p.Put({x, 13}, 0, Pallets, 2, Color::Hex(fruit), p.random);
    x += 6.5f;
  }
  p.Put({17, 0}, 0, Farmhouse, Vec3(13, 3.4f, 8), Paintwork{kPastels[2], p.legend.board});
  CarPark(p, {17, 12}, 5);
}

void Supermarket(Premises& p) {
  Store(p, {-6, -3}, {44, 9.5f, 22}, kWhitewash);
  // The width of 11.9 leaves 0.05 m between this hall and the store, whose side is at x = 16, so
  // their walls do not share a plane.
  p.Put({22, -3}, 0, Hall, Vec3(11.9f, 7.5f, 18), p.legend.board, 2);
  p.Put({22, -3}, 0, FlatRoof, Vec3(11.9f, 7.5f, 18), kZinc);
  CarPark(p, {-8, 12}, 12);
  p.Put({22, 11}, 0, Pallets, 4, Color::Hex(0xC79A5E), p.random);
}

void Restaurant(Premises& p) {
  p.Put({-7, 0}, 0, Farmhouse, Vec3(30, 4.6f, 12), Paintwork{kPastels[7], p.legend.board});
  // Stands in front of the roof: the board's lower edge is at 5.5 m, above walls of 4.6 m.
  p.Name({-7, 7.2f, 6.5f}, {24, 3.4f});
  Block(p.d.body.Paint(kBrick), {9.2f, 0, -1}, {2.2f, 9.5f, 2.2f});
  Terrace(p, -7, 7);
  CarPark(p, {20, 12}, 5);
}

void FastFood(Premises& p) {
  Store(p, {-4, 0}, {24, 6.2f, 14}, kSignalYellow);
  Terrace(p, -4, 5);
  CarPark(p, {19, 12}, 5);
  const auto mast = p.d.At({-22, 0, 8});
  // The mast starts 1 m underground and ends at 14 m, hidden inside the lowest layer, which runs
  // from 13.6 to 14.2.
  Rod(p.d.body.Paint(kWhitewash), -kUp, kUp * 14.0f, 0.4f, 6);
  p.d.body.Paint(0xE0A04A).Ellipsoid(kUp * 16.2f, {3.2f, 1.9f, 3.2f}, 10);
  float y = 13.6f;
  for (uint32_t layer : {0xE0A04A, 0x5C3320, 0xF5C02C, 0x62B03C}) {
    // Each layer is 0.6 m thick and a little wider than the one below, with radii from 3.1 to
    // 3.46.
    p.d.body.Paint(layer).Cylinder(kUp * y, kUp * (y + 0.6f), 3.1f + (y - 13.6f) * 0.2f, 10);
    y += 0.6f;
  }
}

void Inn(Premises& p) {
  p.Put({-8, 1}, 0, Lodge, Vec3(34, 6.6f, 11), Paintwork{kPastels[1], p.legend.board});
  p.Name({-8, 8.4f, 6}, {21, 3});
  Block(p.d.trim.Paint(kWhitewash), {19, 0, 1}, {14, 0.5f, 11});
  // The water lies a skin above the block's top and leaves a rim 0.8 m wide.
  Patch(p.d.trim.Paint(0x45C1DB), {19, 0.5f + kSkin, 1}, {12.4f, 9.4f});
  Terrace(p, 19, 3);
  CarPark(p, {-10, 12}, 6);
}

void Hospital(Premises& p) {
  const Color teal = Color::Hex(0x5FB3B0);
  p.Put({0, -2}, 0, Office, Vec3(24, 19, 16), kWhite, teal);
  // At 15.9 wide, the wings stop 0.05 m short of the main block's sides at x = -12 and 12.
  for (float x : {-20.0f, 20.0f}) p.Put({x, -3}, 0, Office, Vec3(15.9f, 9.8f, 13), kWhite, teal);
  p.Put({0, 10}, 0, Canopy, Vec3(20, 4.4f, 8), teal, 0.6f);
  // The board's lower edge is at 5 m, exactly the top of the canopy's slab.
  p.Name({0, 6.3f, 13.6f}, {19, 2.6f});
  p.d.body.Paint(kWhite).Box({0, 22.5f, 4}, {7, 6.6f, 3});
  // The bars are deeper than the white box and differ from each other, 3.3 and 3.4 against 3, so
  // no two faces coincide where they cross.
  p.d.body.Paint(kSignalRed)
      .Box({0, 22.5f, 4}, {5, 1.6f, 3.3f})
      .Box({0, 22.5f, 4}, {1.6f, 5, 3.4f});
  CarPark(p, {-20, 12}, 5);
  CarPark(p, {20, 12}, 5);
}

void Police(Premises& p) {
  p.Put({-8, 3}, 0, Office, Vec3(24, 6.6f, 11), kPastels[0], p.legend.board);
  p.Name({-8, 8.3f, 8.2f}, {19, 2.8f});
  p.Put({14, 7}, 0, Canopy, Vec3(16, 4, 10), p.legend.board, 0.9f);
  for (float x : {10.0f, 14.0f, 18.0f}) {
    p.Put({x, 9}, 0, ParkedCar, kSignalBlue * 0.7f);
    // Put's pose has ended with the car, so the light is placed in the lot's coordinates, using
    // the car's x again.
    p.d.trim.Paint(Lit(kSignalRed)).Box({x, 1.58f, 8.6f}, {1.1f, 0.18f, 0.3f});
  }
  p.Put({-24, 11}, 0, Flag, kSignalGreen, kSignalYellow);
  p.Put({25, -6}, 0, Lattice, 3.0f, 0.5f, 26.0f, kSignalRed);
}

void TyreShop(Premises& p) {
  Bays(p, {-4, 3}, {22, 7, 18}, 3);
  for (int i = 0; i < 9; ++i) {
    p.Put({10 + i * 1.9f, p.random.Range(9, 13)}, 0, TyreStack, p.random.Int(2, 7));
  }
  // Tips the lathe's axis from upright to level along z, so that the tyre stands on its tread.
  // With a radius of 3.8 and its centre at 3.6, it sinks 0.2 m into the ground.
  const auto giant = p.d.body.At({-22, 3.6f, 10}, {90, 0, 0});
  p.d.body.Paint(palette::kRubber * 1.3f);
  // The outline repeats its first point at the end, which closes the ring on its inner side.
  p.d.body.Lathe({{1.9f, -0.7f},
                  {3.3f, -0.9f},
                  {3.8f, -0.5f},
                  {3.8f, 0.5f},
                  {3.3f, 0.9f},
                  {1.9f, 0.7f},
                  {1.9f, -0.7f}});
  // The scope above moves the body builder alone, so the solid is still given in the lot's
  // coordinates.
  p.d.Solid({-22, 2, 10}, {6, 4, 1.8f});
}

void RepairShop(Premises& p) {
  Bays(p, {-8, 3}, {26, 7, 18}, 3);
  p.Put({19, -2}, 0, Barn, Vec3(11, 4.6f, 12), kPastels[2]);
  for (float x : {8.0f, 25.0f}) p.Put({x, 12}, 0, Drums, kSignalRed);
  p.Put({-24, 11}, 0, TyreStack, 4);
  p.Put({13, 10}, 150, ParkedCar, Color::Hex(0x9A5A3A));
  p.Put({19, 10}, 20, Tractor, kSignalBlue);
}

void Workshop(Premises& p) {
  Bays(p, {0, 2}, {32, 8, 24}, 4);
  p.Put({-22, 8}, 0, Office, Vec3(10, 3.6f, 8), kWhitewash, p.legend.board);
  // The number of tyres also sets the place: stacks of 3, 4 and 5 stand at x = 18.2, 19.6 and 21.
  for (int tyres : {3, 4, 5}) p.Put({14.0f + 1.4f * tyres, 13}, 0, TyreStack, tyres);
  p.Put({25, 11}, 0, Drums, p.legend.board);
  p.Put({23, 3}, 10, ParkedCar, kSignalYellow);
  p.Put({-27, 14}, 0, Flag, p.legend.board, kSignalYellow);
}

void TruckWash(Premises& p) {
  p.Put({-6, 4}, 0, Canopy, Vec3(28, 6.5f, 18), p.legend.board, 1.6f);
  // The back wall stands along the canopy's rear edge: 4 - 18 / 2 = -5.
  p.Put({-6, -5}, 0, Walls, Vec3(28, 6.5f, 0.5f), kPastels[2]);
  p.Name({-6, 8, 13.05f}, {21, 3.2f});
  for (float x : {-16.0f, -9.0f, -3.0f, 4.0f}) {
    for (int i = 0; i < 5; ++i) {
      // Five pieces of 1.25 m stack up from 0.3 to 6.55 m, so that the brush just enters the slab
      // at 6.5.
      const auto brush = p.d.trim.At({x, 0.3f + i * 1.25f, 9});
      p.d.trim.Paint(i % 2 ? kSignalYellow : kSignalBlue)
          .Lathe({{0.6f, 0}, {1, 0.6f}, {0.6f, 1.25f}}, 7);
    }
  }
  p.Put({15, 7}, 0, Office, Vec3(9, 3.6f, 8), kWhitewash, p.legend.board);
  p.Put({24, 4}, 0, Silo, 2.6f, 11.0f, Color::Hex(0x4C94D6));
}

void Garage(Premises& p) {
  Bays(p, {8, 1}, {36, 8, 24}, 5);
  p.Put({-20, 3}, 0, Farmhouse, Vec3(13, 3.6f, 9), Paintwork{kPastels[7], p.legend.board});
  p.Put({-12, 13}, 0, Drums, kSignalBlue);
  p.Put({27.5f, 13.5f}, 0, TyreStack, 4);
  p.Put({-26, 13}, 0, Flag, kSignalGreen, kSignalYellow);
}

void FuelStation(Premises& p) {
  Store(p, {-12, 3}, {24, 5.8f, 12}, kWhitewash);
  Bays(p, {16, 2}, {18, 6.6f, 14}, 2);
  CarPark(p, {-14, 12}, 6);

  // Over the pumps' islands only, where it hides no rig from the high camera that follows it.
  constexpr Vec3 kRoof(32, 1.7f, 11);
  constexpr float kHeadroom = 8.2f;  // for the camera that follows a truck
  Draft& d = p.d;
  // Measured from the lot's front edge: on a lot 30 m deep, the islands are at z = 24.
  const auto islands = d.At({0, 0, p.lot.y / 2 + 9});
  // Gives pumps, pillars and lamps at x = -10, 0 and 10.
  for (float x : Spaced(kRoof.x - 2, 3)) {
    p.Put({x, 0}, 0, FuelPump, p.legend.board);
    Block(d.body.Paint(kWhitewash), {x, 0, 0}, {0.8f, kHeadroom, 0.8f});
    d.Lamp({x, kHeadroom - 0.3f, 4}, 10);
  }
  const auto roof = d.At({0, kHeadroom, -1});
  d.body.Paint(p.legend.board).Box(kUp * (kRoof.y / 2), kRoof);
  // Centred on the roof's underside and 0.1 m wider on each side, so it shows as a glowing edge
  // all round.
  d.trim.Paint(Lit(kWhitewash)).Box({}, {kRoof.x + 0.2f, 0.4f, kRoof.z + 0.2f});
  // EachWall puts the origin at the foot of each face, so one position serves all four. The board
  // reaches from 0.225 to 1.675 m, between the glowing edge at 0.2 and the roof's top at 1.7.
  EachWall(d, kRoof, [&](int, float) { p.Name({0, 0.95f, 0}, {13, 1.45f}); });
}

}  // namespace boleia::scenery
