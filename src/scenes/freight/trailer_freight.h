// The semi-trailer board of a driving scene, from data/trailer_freight.toml.
#pragma once

#include "scenes/freight/job_screen.h"

namespace boleia {

class Data;
class FretesCarreta;
class PosCarreta;

// The scene has its controls, adverts and GPS.
JobBoard& AddTrailerFreight(const Vehicle& truck);

// The overhead camera, the notice and the button with which a parked trailer is taken. `loaded`
// says what that does to the truck.
PosCarreta& AddHitching(const JobScreen& screen, FretesCarreta& board, const Data& loaded);

}  // namespace boleia
