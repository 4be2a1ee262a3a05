// The route tables of the boards that load the truck themselves, from data/cargo_freight.toml.
#pragma once

#include "freight/routes.h"

namespace boleia {

class Data;

struct CargoRoutes {
  RouteTable rigid;
  // The same routes with the old trucks' cargo models.
  RouteTable classic;
  // The same on trailers, and six more.
  RouteTable extended;
};

// Reads and checks the whole file, whichever board is wanted.
CargoRoutes ReadCargoRoutes(const Data& file);

}  // namespace boleia
