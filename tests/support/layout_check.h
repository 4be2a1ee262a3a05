// Checks what the interface now shows, on the smallest, largest, squarest and widest screens:
//   EXPECT_EQ(LayoutFaults(engine), "");
#pragma once

#include <string>

namespace boleia {

class Engine;

// A line for each control or text that overlaps another or is off the screen, each text that does
// not fit its rectangle, and each control too small for a finger. While a dialog is open, only the
// dialog is checked. Close drop-down lists first.
std::string LayoutFaults(Engine& engine);

}  // namespace boleia
