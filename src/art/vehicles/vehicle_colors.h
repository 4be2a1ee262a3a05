// The colours that all vehicles share.
#pragma once

#include "engine/core/color.h"

namespace boleia::palette {

// Stands for whatever lies in shadow; wheel slots and the gaps between spokes blend from it as
// they blur.
inline constexpr Color kUnderside = Color::Hex(0x131416);
inline constexpr Color kBlackPlastic = Color::Hex(0x1F2023);
inline constexpr Color kGreyPlastic = Color::Hex(0x565A62);
inline constexpr Color kAluminium = Color::Hex(0xB9BEC4);
inline constexpr Color kChrome = Color::Hex(0xE6EAEE);
inline constexpr Color kSignWhite = Color::Hex(0xF1F0EA);
inline constexpr Color kSignRed = Color::Hex(0xD02A22);
inline constexpr Color kWindowTint = Color::Hex(0x16262F);
// LensColor gives this to head and reverse lamps, red to tail lamps, and amber to the rest, Extra
// included.
inline constexpr Color kClearLens = Color::Hex(0xF4F3E6);
inline constexpr Color kRedLens = Color::Hex(0xC4161A);
// Also the lettering of a tractor's motto.
inline constexpr Color kAmberLens = Color::Hex(0xF5951B);
inline constexpr Color kSkin = Color::Hex(0xB97F58);

}  // namespace boleia::palette
