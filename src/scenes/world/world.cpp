/*
 * Builds the driving world from the shared Map. The land is painted first, since later steps take
 * colours from the picture. The laying calls fill one Works, which is then built into the scene,
 * and the terrain takes the picture over once nothing else needs it.
 */
#include "scenes/world/world.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "scenes/world/pieces.h"

namespace boleia {
namespace {

void AddMarkers(Object& world, const Map& map) {
  for (const Site& site : map.sites) world.AddChild("Site" + site.id).SetPose(site.stop);
  for (const Start& start : map.starts) world.AddChild("Start" + start.id).SetPose(start.pose);
}

}  // namespace

void AddLimits(Object& parent, Vec2 min, Vec2 max) {
  constexpr float kThickness = 20, kHeight = 600;
  // Grown by the thickness so that the inner faces lie on the rectangle: from -100 to 100 the span
  // is 220, a wall's middle is at 110 and its face at 100.
  const Vec2 middle = (min + max) / 2.0f, span = max - min + kThickness;
  for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    Object& wall = parent.AddChild("Limit", Raised(middle + side * span / 2.0f, 0));
    wall.layer = kIgnoreRaycastLayer;
    wall.Add<BoxCollider>(Raised(span * (1.0f - glm::abs(side)) + kThickness, kHeight));
  }
}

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
  world::AddTerrain(root, scene.engine().SharedPtr<Map>(), std::move(colors));
  AddLimits(root, Vec2(-Land::kLimit), Vec2(Land::kLimit));
  AddMarkers(root, map);
}

}  // namespace boleia
