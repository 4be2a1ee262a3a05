// The buildings of each kind of business. They are drawn round the middle of a lot 58 m wide and
// 30 m deep, whose yard lies towards +z.
#pragma once

#include "art/scenery/masonry.h"
#include "engine/core/random.h"

namespace boleia::scenery {

struct Premises {
  Draft& d;
  Lettering& lettering;
  Legend legend;  // the firm's name, emblem and colour
  Random random;
  Vec2 lot;
  float waterLevel = 0;  // relative to the lot

  // Draws a piece of equipment at a place on the lot.
  template <class Draw, class... Args>
  void Put(Vec2 at, float yaw, Draw draw, Args&&... args) {
    const auto there = d.At(Raised(at, 0), yaw);
    draw(d, std::forward<Args>(args)...);
  }
  // The firm's name, on a wall or standing on a roof.
  void Name(Vec3 centre, Vec2 size) { Signboard(d, lettering, legend, centre, size); }
};

void Farm(Premises& p);
void GrainFarm(Premises& p);
void Ranch(Premises& p);
void Sawmill(Premises& p);
void Depot(Premises& p);
void Factory(Premises& p);
void CementWorks(Premises& p);
void Refinery(Premises& p);
void Port(Premises& p);
void CouncilYard(Premises& p);
void BuildingSite(Premises& p);
void TrailerYard(Premises& p);

void Market(Premises& p);
void Supermarket(Premises& p);
void Restaurant(Premises& p);
void FastFood(Premises& p);
void Inn(Premises& p);
void Hospital(Premises& p);
void Police(Premises& p);
void TyreShop(Premises& p);
void RepairShop(Premises& p);
void Workshop(Premises& p);
void TruckWash(Premises& p);
void Garage(Premises& p);
// Its canopy stands out in the yard, over the place where trucks stop.
void FuelStation(Premises& p);

// Pieces that several share.

inline constexpr Color kCardboard = Color::Hex(0xC79A5E);
inline constexpr Color kSand = Color::Hex(0xDDBF86);
inline constexpr Color kGravel = Color::Hex(0x8F8D8A);

void OpenShed(Draft& d, Vec3 size, Color roof);
// A row of bays along x, most of them taken.
void CarPark(Premises& p, Vec2 at, int bays);
void Barn(Draft& d, Vec3 size, Color wall);
// Banded in the firm's colour, with roller doors along its front.
void Hall(Draft& d, Vec3 size, Color brand, int doors);
void Office(Draft& d, Vec3 size, Color wall, Color brand);

}  // namespace boleia::scenery
