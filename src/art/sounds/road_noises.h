// What is heard along the road.
#pragma once

#include "engine/audio/audio_clip.h"

namespace boleia::sounds {

Clip TillChime();
Clip Shutter();
Clip Siren();
Clip TrainHorn();
Clip FerryHorn();
Clip BirdCall();
// Loops.
Clip CrossingBell();
Clip TrainRumble();
Clip MachineHum(float hz);

}  // namespace boleia::sounds
