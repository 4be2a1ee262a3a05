// The sounds of a freight job.
#pragma once

#include "engine/audio/audio_clip.h"

namespace boleia {

// A fork-lift at work: its pump, its beeper, and pallets set down.
Clip LoadingSound(float seconds);
// A rising chime over falling coins.
Clip PaymentSound();

}  // namespace boleia
