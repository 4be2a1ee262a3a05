// The whole game, as the engine sees it: scenes by name, and what runs through all of them.
#pragma once

namespace boleia {

class Engine;

inline constexpr const char* kFirstScene = "menu";

// Loads no scene.
void InstallGame(Engine& engine);

}  // namespace boleia
