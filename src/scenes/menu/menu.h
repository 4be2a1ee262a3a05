// The scene "menu", where the game starts.
#pragma once

namespace boleia {

class Scene;

void BuildMenu(Scene& scene);

}  // namespace boleia
