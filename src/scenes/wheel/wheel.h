// The scene "wheel": one spin of the prize wheel.
#pragma once

namespace boleia {

class Scene;

void BuildWheel(Scene& scene);

}  // namespace boleia
