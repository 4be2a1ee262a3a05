// What a town is known by: its church and its landmark. Both are centred.
#pragma once

#include "art/scenery/houses.h"

namespace boleia::scenery {

enum class Church { Chapel, Baroque, Spire, Modernist };
enum class Landmark { Chimneys, Obelisk, TvTower, Lighthouse, Statue, WindPump, Clock, WaterTower };

Model MakeChurch(Church church, Paintwork paint);
// At most 8 m across at its foot.
Model MakeLandmark(Landmark landmark, Paintwork paint);

void WindPump(Draft& d);
// Banded at the top.
void Chimney(Draft& d, Vec3 foot, float radius, float height, Color color);
// Four legs that lean together, braced.
void Lattice(Draft& d, float foot, float top, float height, Color color);

}  // namespace boleia::scenery
