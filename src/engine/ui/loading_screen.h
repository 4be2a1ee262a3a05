// What shows while a scene is built: a road at dusk, along which the progress runs.
// Private to the interface.
#pragma once

#include "engine/ui/ui.h"

namespace boleia {

class DrawList;

void PaintLoadingScreen(DrawList& list, Size screen, const LoadingScreen& words, float progress);

}  // namespace boleia
