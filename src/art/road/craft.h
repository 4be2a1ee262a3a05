// What travels beside the road: the train, the ferry, boats and birds. Each heads along +z.
#pragma once

#include "engine/core/mesh_data.h"

namespace boleia {

inline constexpr Vec3 kWagonSize{3, 4, 14};
// These stand on the top of the rails.
MeshData MakeLocomotive();
// Hoppers, tankers and containers by turns.
MeshData MakeWagon(int number);

inline constexpr Vec2 kFerryDeck{11, 40};
// Its deck is y = 0. It looks the same from either end.
MeshData MakeFerry();
// Foam round a hull, to lie on the water; its uv runs along z.
MeshData MakeWake();
MeshData MakeFishingBoat();
MeshData MakeEgrets();

}  // namespace boleia
