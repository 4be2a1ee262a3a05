// The colours of what is laid on the land.
#pragma once

#include "art/kit/palette.h"
#include "map/places.h"

namespace boleia::world {

// The palette's asphalt made lighter by about a fifth.
inline constexpr Color kRoadway = palette::kAsphalt * 1.22f;
inline constexpr Color kShoulder = Color::Hex(0x5E5C5B);
inline constexpr Color kGravel = Color::Hex(0x947656);
inline constexpr Color kDirt = Color::Hex(0x9A5C3C);
// Also stands for the whole of an unpaved lane in the painted land.
inline constexpr Color kRut = Color::Hex(0xB57D57);
inline constexpr Color kPaving = Color::Hex(0xB0A694);
inline constexpr Color kYardConcrete = Color::Hex(0x85827B);
inline constexpr Color kWhitePaint = Color::Hex(0xECEAE0);
inline constexpr Color kYellowPaint = Color::Hex(0xF0BE32);

// PaintWorks fills a site's plot with this, so the ground seen from afar follows the site's
// paving.
inline Color GroundOf(const Site& site) { return site.paved ? kYardConcrete : kDirt; }

}  // namespace boleia::world
