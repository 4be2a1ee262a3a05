// Puts the traffic of data/traffic.toml into a scene that has the map's roads.
#pragma once

namespace boleia {

class Scene;
class TrafficManager;

// The manager is on an object named "Traffic", with the cars below it.
TrafficManager& AddTraffic(Scene& scene);

}  // namespace boleia
