// The garage of the menu: a shed that is open to -z and at its sides.
#pragma once

#include "art/scenery/model.h"

namespace boleia {

class Lettering;

scenery::Model MakeMenuGarage(Lettering& lettering);

}  // namespace boleia
