// The colours and measures that every screen shares. Lengths are canvas units.
#pragma once

#include "engine/core/color.h"

namespace boleia {

struct Theme {
  static constexpr Color kAmber = Color::Hex(0xFFB020);  // the main action, and what is chosen
  static constexpr Color kGreen = Color::Hex(0x4CC76F);
  static constexpr Color kRed = Color::Hex(0xE5484D);
  static constexpr Color kBlue = Color::Hex(0x4DB2F0);
  static constexpr Color kMuted = Color::Hex(0xAEB8C6);  // lesser text
  static constexpr Color kInk = Color::Hex(0x241703);    // text on amber

  static constexpr Color kPanel = Color::Hex(0x151B25, 0.97f);
  static constexpr Color kGlass = Color::Hex(0x10151D, 0.62f);  // over the road
  static constexpr Color kCard = Color::Hex(0xFFFFFF, 0.06f);   // on a panel
  static constexpr Color kWell = Color::Hex(0x05080D, 0.55f);   // sunk into a panel
  static constexpr Color kControl = Color::Hex(0x364255);       // an ordinary button
  static constexpr Color kChosen = Color::Hex(0xC97A08);        // one that is on, under white text
  static constexpr Color kEdge = Color::Hex(0xFFFFFF, 0.14f);

  static constexpr float kTouch = 56;   // the height of a control; none is smaller than 52
  static constexpr float kGap = 12;     // between neighbours
  static constexpr float kMargin = 20;  // from the edge of the screen or of a panel
  static constexpr float kRadius = 14;
};

}  // namespace boleia
