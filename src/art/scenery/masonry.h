// What buildings are made of. Each piece is centred on the draft's origin; a size is the width,
// height and depth of the walls.
#pragma once

#include <initializer_list>
#include <string_view>

#include "art/scenery/model.h"

namespace boleia {
class Lettering;
}

namespace boleia::scenery {

inline constexpr float kFooting = 1.2f;   // how far walls and posts go into the ground
inline constexpr float kDeepFooting = 3;  // beside a road, where the land falls away
inline constexpr float kSkin = 0.04f;     // between one layer of a facade and the next
inline constexpr float kStorey = 3.1f;
inline constexpr Color kPane = Color::Hex(0x3B5468);
inline constexpr Color kDoorway = Color::Hex(0x2B2A2E);
inline constexpr Color kZinc = Color::Hex(0xB9C0C4);
inline constexpr Color kBrick = Color::Hex(0xB9683F);
inline constexpr Color kSignalRed = Color::Hex(0xCF3A2E);
inline constexpr Color kSignalBlue = Color::Hex(0x2563A8);
inline constexpr Color kSignalGreen = Color::Hex(0x1F7A4A);
inline constexpr Color kSignalYellow = Color::Hex(0xF5C02C);

// Calls `draw` with each wall's width, the origin at the foot of that wall and +z outwards.
// The front is wall 0 and the back wall 2.
void EachWall(Draft& d, Vec3 size, const std::function<void(int wall, float width)>& draw);
// The middles of `count` equal shares of a width.
std::vector<float> Spaced(float width, int count);

// Painted in another colour from `low` to `high`, as far off as the walls show.
struct Stripe {
  float low = -kFooting;
  float high = 0;
  Color color;
};

// Solid, and darker towards the ground.
void Walls(Draft& d, Vec3 size, Color color);
// The same, with stripes that run from the foot up and do not overlap.
void StripedWalls(Draft& d, Vec3 size, Color color, std::initializer_list<Stripe> stripes);
// A thin painted stripe right round the walls, seen only from near. One that colours much of a
// wall is a Stripe, or it would change the building's colour as the trim comes and goes.
void Band(Draft& d, Vec3 size, float low, float high, Color color);
// The ridge runs along x. `hip` draws its ends in: 0 for gables, 1 for four equal slopes.
void PitchedRoof(Draft& d, Vec3 size, float rise, float hip, Color roof, Color gable);
void FlatRoof(Draft& d, Vec3 size, Color coping);
// A barrel of sheet metal along z.
void VaultedRoof(Draft& d, Vec3 size, float rise, Color roof, Color gable);
// Upright, from deep in the ground.
void Post(Draft& d, Vec3 top, float radius, Color color, int sides = 4);
// A slab on four posts.
void Canopy(Draft& d, Vec3 size, Color fascia, float thickness);

// These go on a wall in the plane z = 0.

void Window(Draft& d, Vec2 centre, Vec2 size, Color frame, bool lit);
void Door(Draft& d, float x, Vec2 size, Color leaf, Color frame);
void RollerDoor(Draft& d, float x, Vec2 size, Color color, float sill = 0);
// A window with a round top.
void Arch(MeshBuilder& m, Vec3 foot, Vec2 size);
void Awning(Draft& d, float width, float height, Color stripe);

struct Legend {
  std::string_view text;
  std::string_view icon;  // to the left of the text; may be empty
  Color board = kSignalBlue;
  Color ink = kWhite;
};

// A lettered board whose back is at the centre's z.
void Signboard(Draft& d, Lettering& lettering, const Legend& legend, Vec3 centre, Vec2 size);

}  // namespace boleia::scenery
