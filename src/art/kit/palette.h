// The colours that the whole world shares.
#pragma once

#include "engine/core/color.h"

namespace boleia::palette {

inline constexpr Color kRedEarth = Color::Hex(0xB4562E);
inline constexpr Color kDryGrass = Color::Hex(0xA9A548);
inline constexpr Color kPasture = Color::Hex(0x6F9440);
inline constexpr Color kForest = Color::Hex(0x2F5D3A);
inline constexpr Color kAsphalt = Color::Hex(0x3D3F45);
inline constexpr Color kSea = Color::Hex(0x2C8FA3);
// Also a wagon colour, and the garage roof alternates 0.9 and 1.04 times this value, so a change
// here shows in all of them.
inline constexpr Color kRoofTile = Color::Hex(0xC4623A);
inline constexpr Color kYellowBlossom = Color::Hex(0xF4C62E);
inline constexpr Color kPinkBlossom = Color::Hex(0xE877AE);
inline constexpr Color kAmber = Color::Hex(0xFFB020);

inline constexpr Color kWhitewash = Color::Hex(0xF2EDE0);
inline constexpr Color kConcrete = Color::Hex(0xB5B0A5);
inline constexpr Color kWood = Color::Hex(0xA9763F);
inline constexpr Color kSteel = Color::Hex(0x8E949B);
inline constexpr Color kIron = Color::Hex(0x35373C);
inline constexpr Color kRubber = Color::Hex(0x232427);

// Taken by position: the back wall of the menu garage uses entry 0, so putting a colour in front
// repaints it. The sixth entry repeats the value of kWhitewash as a separate literal, and changing
// one leaves the other as it was.
inline constexpr Color kPastels[] = {
    Color::Hex(0xF3DFA2), Color::Hex(0xF0B9A0), Color::Hex(0xA9D3D8), Color::Hex(0xBFD9A8),
    Color::Hex(0xE9B8C6), Color::Hex(0xF2EDE0), Color::Hex(0xA8BFE3), Color::Hex(0xF2C879)};

}  // namespace boleia::palette
