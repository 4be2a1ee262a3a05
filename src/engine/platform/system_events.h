// SDL's events, in the engine's terms.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/input.h"

namespace boleia {

// Nothing for an event that is not input.
std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window& window);

}  // namespace boleia
