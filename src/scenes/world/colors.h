// The colours of what is laid on the land.
#pragma once

#include "art/kit/palette.h"
#include "map/places.h"

namespace boleia::world {

inline constexpr Color kRoadway = palette::kAsphalt * 1.22f;
inline constexpr Color kShoulder = Color::Hex(0x5E5C5B);
inline constexpr Color kGravel = Color::Hex(0xA8794F);
inline constexpr Color kDirt = Color::Hex(0xB4683F);
inline constexpr Color kRut = Color::Hex(0xC9865A);
inline constexpr Color kPaving = Color::Hex(0xC2B8A5);
inline constexpr Color kYardConcrete = Color::Hex(0x96928A);
inline constexpr Color kWhitePaint = Color::Hex(0xECEAE0);
inline constexpr Color kYellowPaint = Color::Hex(0xF0BE32);

inline Color GroundOf(const Site& site) { return site.paved ? kYardConcrete : kDirt; }

}  // namespace boleia::world
