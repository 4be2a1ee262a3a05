/*
 * Counts the still screens now running in the render world, up when enabled, down when disabled.
 */
#include "engine/render/still_screen.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/render_world.h"

namespace boleia {

void StillScreen::OnEnable() { ++engine().graphics.world().stillScreens; }

void StillScreen::OnDisable() { --engine().graphics.world().stillScreens; }

}  // namespace boleia
