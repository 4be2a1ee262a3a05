// Tells the player, once, that the save cannot be written.
#pragma once

namespace boleia {

class Scene;

// Outlives scenes.
void AddSaveNotice(Scene& scene);

}  // namespace boleia
