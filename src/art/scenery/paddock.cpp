/*
 * Draws a test track's gantry, pits, control tower and office on one draft, with flags and tyres
 * around them. The gantry spans the origin and the buildings stand to either side, leaving the
 * middle open. Premises::Put gives each piece its own pose, and the model is taken with the
 * skyline's reach and doubled detail, so its sign can be read from farther off.
 */
#include "art/scenery/paddock.h"

#include "art/kit/palette.h"
#include "art/scenery/equipment.h"
#include "art/scenery/landmarks.h"
#include "art/scenery/premises.h"

namespace boleia::scenery {
namespace {

using palette::kSteel;
using palette::kWhitewash;

void ControlTower(Draft& d, Color brand) {
  const Vec3 shaft(5, 13, 5), cabin(8, 3.4f, 8);
  Walls(d, shaft, kWhitewash);
  Band(d, shaft, 8, 10, brand);
  // From here y = 0 is the shaft's top; the cabin's walls still hang kFooting below it.
  const auto top = d.At(kUp * shaft.y);
  Walls(d, cabin, kWhitewash);
  Band(d, cabin, 0.8f, 2.8f, Lit(kPane));
  FlatRoof(d, cabin + Vec3(1, 0, 1), brand);
}

void Gantry(Premises& p) {
  constexpr float kHalfSpan = 11, kHeight = 10;
  for (float x : {-kHalfSpan, kHalfSpan}) {
    p.Put({x, 0}, 0, Lattice, 1.2f, 1.2f, kHeight, kSteel);
  }
  p.d.body.Paint(kSteel).Box(kUp * kHeight, {2 * kHalfSpan + 2, 1, 1});
  p.Name({0, kHeight + 0.6f, 0.6f}, {2 * kHalfSpan - 2, 3});
}

}  // namespace

Model MakePaddock(Lettering& lettering) {
  Draft d;
  Premises p{d, lettering, {"Pista de Testes", "flag-checkered", kSignalRed}, Random()};
  Gantry(p);
  const Vec3 pits(44, 7.5f, 14);
  p.Put({42, -4}, 0, Hall, pits, kSignalRed, 7);
  // Shares the hall's place and size, so that the roof meets its walls.
  p.Put({42, -4}, 0, PitchedRoof, pits, 2.5f, 0.0f, kZinc, kWhitewash);
  p.Put({-21, -2}, 0, ControlTower, kSignalRed);
  p.Put({-32, -2}, 0, Office, Vec3(15, 6.6f, 9), kWhitewash, kSignalRed);
  for (float x : {17.0f, 68.0f}) p.Put({x, 2}, 0, Flag, kSignalGreen, kSignalYellow);
  // Spread over the 44 m of the pits and 1.5 m in front of them.
  for (float x : Spaced(44, 8)) p.Put({x + 42, 4.5f}, 0, TyreStack, 2);
  return d.Take(kSkylineReach, 2);
}

}  // namespace boleia::scenery
