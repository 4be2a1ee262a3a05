// Countryside for a small scene that stands at the origin and is seen looking along z.
#pragma once

namespace boleia {

class Scene;

namespace scenery {

class Batcher;

// Level ground just under 0, a wood from 50 m on, and hills behind it.
void AddBackdrop(Scene& scene, Batcher& batcher);

}  // namespace scenery
}  // namespace boleia
