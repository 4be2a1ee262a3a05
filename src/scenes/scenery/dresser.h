// What the stages of dressing the map share: where there is still room, and ways to stand things
// on the land.
#pragma once

#include "map/map.h"
#include "scenes/scenery/batcher.h"
#include "scenes/scenery/looks.h"

namespace boleia::scenery {

struct Dresser {
  const Map& map;
  const Looks& looks;
  Lettering& lettering;
  Batcher& batcher;
  Random random{};
  Grid<uint8_t> claimed{2, 0};

  // Off the roads, plots and water by that much, and claimed by nothing.
  bool Free(Vec2 point, float radius) const;
  // Free, and the land within that radius lies within `tolerance` of level.
  bool Level(Vec2 point, float radius, float tolerance) const;
  // Dry grass all round, not just one parched field.
  bool Arid(Vec2 point) const;
  void Claim(Vec2 point, float radius);
  void Claim(const Plot& plot);

  // A model of one piece: Keep(200, Cow, hide, grazing).
  template <class Draw, class... Args>
  const Model& Keep(float reach, Draw draw, Args... args) {
    Draft draft;
    draw(draft, args...);
    return batcher.Keep(draft.Take(reach));
  }
  void Place(const Model& model, const Pose& pose) { batcher.Place(model, Placement::Of(pose)); }
  // These do nothing, and say so, unless there is room. They claim it.
  bool Stand(const Model& model, Vec2 point, Vec2 facing, float radius);
  bool Grow(Plant plant, Vec2 point, float size = 1);
  // Lengths of a fence or wall, end to end over the land; left out where they would touch a road.
  void Run(const Model& model, Vec2 from, Vec2 to, Contact contact = Contact::Solid);
};

// Calls `visit` with one point, at random, in each square of that size within the map's walls and a
// margin beyond.
void Scatter(Random& random, float spacing, const std::function<void(Vec2)>& visit);

// Keeps room for the toll plazas, bus stops and the like, which are built elsewhere.
void ReserveRoadSpots(Dresser& dresser);
void DressSites(Dresser& dresser);
void DressTowns(Dresser& dresser);
void DressSigns(Dresser& dresser);
void DressRoadsides(Dresser& dresser);
void DressFields(Dresser& dresser);
void DressWilds(Dresser& dresser);

}  // namespace boleia::scenery
