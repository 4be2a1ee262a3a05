// What stands about a works or a farm. Each is centred on the draft's origin.
#pragma once

#include "art/scenery/masonry.h"
#include "engine/core/random.h"

namespace boleia::scenery {

void Silo(Draft& d, float radius, float height, Color color);
void StorageTank(Draft& d, float radius, float height, Color stripe);
// A covered belt on trestles.
void Conveyor(Draft& d, Vec3 from, Vec3 to, Color color);
void Heap(Draft& d, float radius, Color color);
// The logs lie along z, their sawn ends to the front.
void LogStack(Draft& d, int rows, Random& random);
// Piles of goods in a row along x.
void Pallets(Draft& d, int count, Color goods, Random& random);
void Drums(Draft& d, Color color);
void TyreStack(Draft& d, int tyres);
// Rows along x of containers that lie along z.
void Containers(Draft& d, int rows, int highest, Random& random);
void ParkedTrailer(Draft& d, Color color);
void ParkedCar(Draft& d, Color color);
void Tractor(Draft& d, Color color);
void HayBales(Draft& d, int count);
void Parasol(Draft& d, Color color);
// A rectangle of posts and rails.
void Pen(Draft& d, Vec2 size, Color color);
void Cow(Draft& d, Color hide, bool grazing);
void Flag(Draft& d, Color field, Color device);
void TowerCrane(Draft& d);
// Its boom reaches out along -z.
void QuayCrane(Draft& d, Color color);
// Along x, floating on y = 0.
void Ship(Draft& d, Random& random);
void FishingBoat(Draft& d, Color stripe);
void FuelPump(Draft& d, Color brand);

}  // namespace boleia::scenery
