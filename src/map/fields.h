// The patchwork that divides the countryside into fields.
#pragma once

#include "engine/core/math.h"

namespace boleia {

struct Field {
  Vec2 centre{0};
  Vec2 rows{0};    // the direction in which it is ploughed
  float lot = 0;   // 0..1, drawn once for the whole field
  float edge = 0;  // metres from the point to its boundary
};

Field FieldAt(Vec2 point);

}  // namespace boleia
