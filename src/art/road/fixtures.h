// What is built on and over the road. These are drawn for traffic that keeps to +x and goes along
// +z, so their signs face -z.
#pragma once

#include "art/scenery/masonry.h"

namespace boleia::scenery {

// Across one carriageway of a toll plaza, metres from the centre line.
struct TollLayout {
  float freeLane = 0;
  float booth = 0;
  float paidLane = 0;
  float edge = 0;
};

inline constexpr float kTollHeadroom = 7;
inline constexpr float kGantryHeight = 7.2f;
inline constexpr float kBoomHeight = 1.15f;

// One carriageway's half of it.
Model MakeTollPlaza(Lettering& lettering, const TollLayout& at, std::string_view price);
// Tells the lanes apart, from far enough to choose.
Model MakeTollGantry(Lettering& lettering, const TollLayout& at, std::string_view price);
// Right across a road, with a camera over each side.
Model MakeSpeedCamera(Lettering& lettering, float halfWidth, int kmh);
// It stands right of the road. Its two lamps are at kCrossingLamp and its mirror image.
Model MakeCrossingSignal(Lettering& lettering);
inline constexpr Vec3 kCrossingLamp{0.5f, 2.9f, -0.3f};
// These two open towards +z.
Model MakeBusShelter(Lettering& lettering);
Model MakeKiosk(Lettering& lettering);
inline constexpr Vec3 kKioskSize{7, 3.2f, 4};
// A basin; the falling water is MakeJet.
Model MakeFountain();
MeshData MakeJet();

// A striped arm from the origin along -x, or along +x for a negative length.
MeshData MakeBoom(float length);
MeshData MakeBoomPost();
// A barred leaf from the origin along +x.
MeshData MakeGateLeaf(Vec2 size, Color color);
MeshData MakeCone();
// Lines that spread from the origin, in the plane z = 0.
MeshData MakeCrack();

}  // namespace boleia::scenery
