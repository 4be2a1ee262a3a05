#include "scenes/world/world.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "scenes/world/pieces.h"

namespace boleia {
namespace {

void AddLimits(Object& world) {
  constexpr float kThickness = 20, kHeight = 600;
  for (float yaw : {0, 90, 180, 270}) {
    Object& wall = world.AddChild(
        "Limit", Raised(Heading(yaw), 0) * (Land::kLimit + kThickness / 2), Euler(0, yaw, 0));
    wall.layer = kIgnoreRaycastLayer;
    wall.Add<BoxCollider>(Vec3(2 * (Land::kLimit + kThickness), kHeight, kThickness));
  }
}

void AddMarkers(Object& world, const Map& map) {
  for (const Site& site : map.sites) world.AddChild("Site" + site.id).SetPose(site.stop);
  for (const Start& start : map.starts) world.AddChild("Start" + start.id).SetPose(start.pose);
}

}  // namespace

void BuildWorld(Scene& scene) {
  const Map& map = scene.engine().Shared<Map>();
  Object& root = scene.Add("World");
  Picture colors = world::PaintLand(map);

  world::Works works;
  world::LaySurfaces(works, map, colors);
  world::LayMarkings(works, map);
  world::LayStructures(works, map);
  world::LayRailway(works, map);
  works.Build(root);

  world::AddWater(root, map);
  world::AddDistantHills(root, map, colors);
  world::AddTerrain(root, map, std::move(colors));
  AddLimits(root);
  AddMarkers(root, map);
}

}  // namespace boleia
