// The game's process, and others that it starts and does not wait for.
#pragma once

#include <string>
#include <vector>

namespace boleia {

class Engine;

// The program, by path or from PATH, and its arguments. No shell reads them, and it outlives the
// game.
void StartDetached(const std::vector<std::string>& command);

// In the user's browser, if a person is playing. False for anything but an http or https address.
bool OpenWebAddress(const Engine& engine, const std::string& address);

// Meshes, textures and sounds go with their last user; this gives their pages back to the system.
void ReturnFreedMemory();

// Keeps what a scene's building frees from staying with the process.
void TuneAllocator();

}  // namespace boleia
