// The sounds of a freight job.
#pragma once

#include "engine/audio/audio_clip.h"

namespace boleia {

// A fork-lift at work: its pump, its beeper, and pallets set down.
Clip LoadingSound(float seconds);
// A rising chime over falling coins.
Clip PaymentSound();
// Two notes from the yard's loudspeaker.
Clip CargoNoticeSound();
// The fifth wheel's jaws closing, then air filling the trailer's lines.
Clip CouplingSound();

}  // namespace boleia
