// The inside of a workshop: a square hall round the origin, with its light baked in. The truck
// stands along x.
#pragma once

#include "art/scenery/masonry.h"

namespace boleia {

struct WorkshopRoom {
  MeshData hall, letters;
  MeshData gate;  // a glazed door in the -x wall, shut; it slides up
};

inline constexpr float kWorkshopGateTravel = 3.6f;  // m

// The walls are `half` metres from the middle, and the bay painted on the floor is `bay` in size.
WorkshopRoom MakeWorkshopRoom(Lettering& lettering, const scenery::Legend& legend, float half,
                              Vec2 bay);

}  // namespace boleia
