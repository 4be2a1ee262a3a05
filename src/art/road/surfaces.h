// The road's small pictures.
#pragma once

#include <string_view>

#include "engine/core/picture.h"

namespace boleia {

class Fonts;

// White streaks on nothing; it tiles.
Picture MakeFoam();
// Lit letters on a dark board, six times as wide as it is tall.
Picture MakeLitSign(Fonts& fonts, std::string_view text, Color color);

}  // namespace boleia
