// Countryside for a small scene that stands at the origin and is seen looking along z.
#pragma once

#include "engine/core/math.h"

namespace boleia {

class Scene;

namespace scenery {

class Batcher;

// Level ground just under 0, a wood from 50 m on, and hills behind it.
void AddBackdrop(Scene& scene, Batcher& batcher);
// Jointed concrete slabs at y = 0, between two corners.
void AddPaving(Scene& scene, Vec2 from, Vec2 to);

}  // namespace scenery
}  // namespace boleia
