// Loops for the switches on the dashboard.
#pragma once

#include "engine/audio/audio_clip.h"

namespace boleia::sounds {

Clip CabFan();
// A baião for accordion, drum and triangle, through a small loudspeaker.
Clip RadioTune();

}  // namespace boleia::sounds
