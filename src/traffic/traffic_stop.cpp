/*
 * Keeps the shared list to the enabled stops; it holds bare pointers, so disabling must remove
 * them.
 */
#include "traffic/traffic_stop.h"

#include "engine/engine.h"

namespace boleia {

void TrafficStop::OnEnable() { engine().Shared<TrafficStops>().all.push_back(this); }

void TrafficStop::OnDisable() { std::erase(engine().Shared<TrafficStops>().all, this); }

}  // namespace boleia
