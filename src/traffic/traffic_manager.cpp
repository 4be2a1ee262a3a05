#include "traffic/traffic_manager.h"

namespace boleia {

void TrafficManager::ClearArea(Vec3, float) {}

int TrafficManager::LiveCars() const { return 0; }

}  // namespace boleia
