/*
 * Draws the raised aprons beside a yard and the goods, sheds and tanks on them. MakeAnnex lays the
 * apron, then runs one of the draw functions with the origin lifted to its top, and finally takes
 * the finished draft out of the Premises. The draw functions mostly call Put, which takes a place
 * on the ground, a turn, a drawing function and that function's remaining arguments. What varies
 * comes from the random source in Premises, so adding or moving a draw changes the ones after it.
 */
#include "art/scenery/annexes.h"

#include "art/kit/palette.h"
#include "art/scenery/equipment.h"
#include "art/scenery/landmarks.h"

namespace boleia::scenery {
namespace {

using palette::kConcrete;
using palette::kSteel;
using palette::kWhitewash;

constexpr float kKerb = 0.3f;
constexpr float kReach = 300;

void WaterTank(Draft& d, Color color) {
  constexpr float kStand = 7;
  Lattice(d, 2.6f, 2, kStand, kSteel);
  d.body.Paint(color).Lathe({{0, kStand}, {1.6f, kStand}, {1.9f, kStand + 2.4f}, {0, kStand + 3}},
                            8);
}

}  // namespace

Model MakeAnnex(Premises& p, void (*draw)(Premises&), Color ground) {
  // The block starts kDeepFooting below ground and is that much taller, so its top is at kKerb and
  // its sides stay closed on a slope.
  Block(p.d.body.Paint(ground), -kUp * kDeepFooting, Raised(kAnnexSize, kDeepFooting + kKerb));
  p.d.Solid({}, Raised(kAnnexSize, 2));
  // This has to outlive the call to draw: it makes y = 0 the top of the apron for everything drawn
  // there.
  const auto onApron = p.d.At(kUp * kKerb);
  draw(p);
  return p.d.Take(kReach, 0.8f);
}

void TrailerBays(Premises& p) {
  p.Put({-7, 2.4f}, 90, ParkedTrailer, p.legend.board);
  p.Name({-7, 3, 3.7f}, {10, 1.5f});
  p.Put({-5, -1.8f}, 90, ParkedTrailer, kSteel);
  p.Put({8.5f, 0}, 0, OpenShed, Vec3(11, 4.4f, 7), p.legend.board);
  p.Put({8.5f, 1.5f}, 0, Pallets, 5, kCardboard, p.random);
  p.d.Lamp({8.5f, 4, 3.5f}, 0.1f);
}

void ContainerStacks(Premises& p) {
  // Turned a quarter, each group is 12 m long in x and 8.1 deep. Centres 12.6 apart leave a gap of
  // 0.6.
  for (float x : {-8.0f, 4.6f}) p.Put({x, 0}, 90, Containers, 3, 2, p.random);
  p.Put({13, 3}, 0, Drums, p.legend.board);
  p.Put({13, -2}, 0, WaterTank, p.legend.board);
}

void Stores(Premises& p) {
  const Vec3 size(19, 6.8f, 7);
  p.Put({-4.5f, -1}, 0, Hall, size, p.legend.board, 3);
  p.Put({-4.5f, -1}, 0, PitchedRoof, size, 1.6f, 0.0f, kZinc, kWhitewash);
  p.Put({10, 3}, 0, Pallets, 4, kCardboard, p.random);
  p.Put({7, 0}, 0, Drums, kSignalBlue);
  p.Put({11.5f, -2}, 0, WaterTank, kWhitewash);
}

void Tanks(Premises& p) {
  for (float x : {-10.0f, -1.5f}) p.Put({x, -0.5f}, 0, StorageTank, 3.7f, 7.0f, p.legend.board);
  for (float x : {6.5f, 11.5f}) p.Put({x, -1}, 0, Silo, 2.0f, 10.0f, kZinc);
  // The pipe passes in front of the tanks, then climbs at x = 9 through the 1 m gap between the
  // two silos.
  p.d.trim.Paint(kSignalYellow)
      .Tube({{-13, 0.8f, 4}, {9, 0.8f, 4}, {9, 9, 4}, {9, 9, -1}}, 0.2f, 4);
  p.Put({12.5f, 3.4f}, 0, Drums, kSignalRed);
}

void Aggregates(Premises& p) {
  const Color heaps[] = {kSand, kGravel, palette::kRedEarth};
  Block(p.d.body.Paint(kConcrete), {-3, 0, -4.6f}, {23, 2.2f, 0.4f});
  float x = -10.5f;
  for (const Color heap : heaps) {
    // Heaps stand 7.6 apart with a wall midway, 3.8 from each centre, which just clears their
    // radius of 3.7. Multiplying x by 20 gives each heap a different turn, so they do not look
    // alike.
    p.Put({x, -0.6f}, x * 20, Heap, 3.7f, heap);
    Block(p.d.body.Paint(kConcrete), {x + 3.8f, 0, -1.5f}, {0.4f, 2.2f, 6});
    x += 7.6f;
  }
  p.Put({12, 1}, -35, Tractor, kSignalYellow);
}

void Timber(Premises& p) {
  p.Put({-10, 0}, 0, LogStack, 4, p.random);
  p.Put({-1, 0}, 90, LogStack, 3, p.random);
  p.Put({9.5f, 0}, 0, OpenShed, Vec3(9, 3.8f, 7), kZinc);
  p.Put({9.5f, 1.5f}, 0, Pallets, 4, Color::Hex(0xE6BC7E), p.random);
}

void MachineShed(Premises& p) {
  p.Put({-4, 0}, 0, OpenShed, Vec3(19, 4.2f, 7), palette::kRoofTile);
  p.Put({-10, 1}, 15, Tractor, kSignalGreen);
  p.Put({-1, 1.5f}, 0, HayBales, 5);
  p.Put({11, -1}, 0, WaterTank, kSignalBlue);
  p.Put({8, 3.2f}, 0, Drums, kSignalRed);
  p.d.Lamp({-4, 3.8f, 3.5f}, 0.1f);
}

void Corral(Premises& p) {
  Pen(p.d, kAnnexSize - 1.0f, palette::kWood);
  p.Put({9, -1.5f}, 0, OpenShed, Vec3(9, 3, 5), palette::kRoofTile);
  p.Put({9, -1.5f}, 0, HayBales, 3);
  for (float x : Spaced(18, 5)) {
    const Color hide = p.random.Chance(0.7f) ? kWhitewash : Color::Hex(0x8A5A36);
    p.Put({x - 4, p.random.Range(-2, 2)}, p.random.Range(0, 360), Cow, hide, p.random.Chance(0.4f));
  }
}

void CarPort(Premises& p) {
  Canopy(p.d, {27, 3, 6}, p.legend.board, 0.35f);
  CarPark(p, {0, 0.5f}, 8);
  p.d.Lamp({0, 2.7f, 3}, 0.1f);
}

void SnackBar(Premises& p) {
  const Vec3 size(9, 3.8f, 5);
  // The parasols come before the hut because its placement lasts to the end of the function and
  // would carry them off with it.
  for (float x : {-1.0f, 3.5f, 8.0f, 12.5f}) {
    p.Put({x, p.random.Range(-2, 2.5f)}, 0, Parasol, p.legend.board);
  }
  const auto hut = p.d.At({-9, 0, -1});
  Walls(p.d, size, p.random.Pick(palette::kPastels));
  FlatRoof(p.d, size, p.legend.board);
  const auto front = p.d.At({0, 0, size.z / 2});
  Window(p.d, {0, 1.7f}, {6.5f, 1.3f}, kWhitewash, true);
  Awning(p.d, size.x - 1, 3.1f, p.legend.board);
  constexpr std::string_view kFare[] = {"Caldo de Cana", "Água de Coco", "Pão de Queijo",
                                        "Tapioca"};
  Signboard(p.d, p.lettering, {p.random.Pick(kFare), "cup", p.legend.board}, {0, 4.4f, 0.1f},
            {7.5f, 1.4f});
}

}  // namespace boleia::scenery
