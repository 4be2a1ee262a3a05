// The weather's sounds. All are loops.
#pragma once

#include "engine/audio/audio_clip.h"

namespace boleia::sounds {

Clip Birdsong();
Clip Crickets();
Clip Rainfall();
// Out and back once.
Clip Wipers(float seconds);

}  // namespace boleia::sounds
