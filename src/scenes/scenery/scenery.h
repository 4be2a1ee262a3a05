// All that stands on the map's ground: towns, businesses, signs, crops and woods.
#pragma once

namespace boleia {

class Engine;
class Object;
class Scene;
struct Map;

Object& AddScenery(Scene& scene, const Map& map);

namespace scenery {

class Batcher;
// What AddScenery builds, before it becomes objects. The same every time.
Batcher Dress(Engine& engine, const Map& map);

}  // namespace scenery
}  // namespace boleia
