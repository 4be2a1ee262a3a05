// The sounds of the prize wheel.
#pragma once

#include "engine/audio/audio_clip.h"

namespace boleia {

Clip MakeTick();
Clip MakePrizeChime();

}  // namespace boleia
