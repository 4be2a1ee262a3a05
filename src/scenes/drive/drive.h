// The driving scenes: the one world, with each vehicle of the fleet in it.
#pragma once

namespace boleia {

class Engine;

// "drive-1" and so on, by the vehicles' numbers.
void RegisterDriveScenes(Engine& engine);

}  // namespace boleia
