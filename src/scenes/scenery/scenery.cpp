#include "scenes/scenery/scenery.h"

#include "art/scenery/lettering.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "scenes/scenery/dresser.h"

namespace boleia {

scenery::Batcher scenery::Dress(Engine& engine, const Map& map) {
  // Just over whatever is paved.
  Batcher batcher([&map](Vec2 point) {
    const float kerb = map.CoverAt(point) == Cover::Town ? kKerbHeight : 0;
    return map.Height(point) + Land::kRoadBed + kerb + 0.03f;
  });
  const Looks looks(engine.LoadData("scenery.toml"));
  Dresser dresser{map, looks, engine.Shared<Lettering>(), batcher};
  // Each keeps off the ground that those before it have claimed.
  ReserveRoadSpots(dresser);
  DressSites(dresser);
  DressTowns(dresser);
  DressSigns(dresser);
  DressRoadsides(dresser);
  DressFields(dresser);
  DressWilds(dresser);
  return batcher;
}

Object& AddScenery(Scene& scene, const Map& map) {
  return scenery::Dress(scene.engine(), map).Build(scene);
}

}  // namespace boleia
