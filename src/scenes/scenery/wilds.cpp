// Woods, hedgerows, lone trees and the beach.
#include "art/kit/noise.h"
#include "art/scenery/equipment.h"
#include "map/fields.h"
#include "scenes/scenery/dresser.h"

namespace boleia::scenery {
namespace {

constexpr float kHighlands = 62;  // metres above the sea, where araucarias take over

// Samples the point and four others `depth` metres away along the axes, so it is a cheap estimate
// of how far the wood's edge is, not an exact one.
bool DeepInWoods(const Map& map, Vec2 point, float depth) {
  for (float yaw = 0; yaw < 360; yaw += 90) {
    if (map.CoverAt(point + Heading(yaw) * depth) != Cover::Forest) return false;
  }
  return map.CoverAt(point) == Cover::Forest;
}

// Rolls in turn, so each share is taken from what the earlier rolls left: above kHighlands an
// araucaria comes up 0.86 * 0.45, about 39% of the time. The noise is sampled at a 200 m scale,
// which gathers eucalyptus into patches instead of mixing it in evenly.
Plant WoodlandTree(const Map& map, Vec2 point, Random& random) {
  constexpr Plant kRare[] = {Plant::YellowIpe, Plant::PinkIpe, Plant::RoyalPalm};
  if (random.Chance(0.14f)) return random.Pick(kRare);
  if (map.Height(point) > kHighlands && random.Chance(0.45f)) return Plant::Araucaria;
  return Noise(point / 200.0f, 9) > 0.66f ? Plant::Eucalyptus : Plant::Broadleaf;
}

// Stands of trees fill a wood cheaply; single ones fringe it, thickest where a road passes.
void Woods(Dresser& dresser) {
  const Map& map = dresser.map;
  Random& random = dresser.random;
  Scatter(random, 25, [&](Vec2 point) {
    if (DeepInWoods(map, point, 17)) dresser.Grow(Plant::Canopy, point, random.Range(1, 1.35f));
  });
  Scatter(random, 10, [&](Vec2 point) {
    if (map.CoverAt(point) != Cover::Forest) return;
    // The road is tested first, so a point 20 m from a road keeps the 0.7 share even deep in the
    // wood. Elsewhere inside, the stands planted above already cover the ground.
    const float share = map.DistanceToRoad(point) < 34 ? 0.7f
                        : DeepInWoods(map, point, 18)  ? 0.03f
                                                       : 0.36f;
    if (random.Chance(share))
      dresser.Grow(WoodlandTree(map, point, random), point, random.Range(1.15f, 1.7f));
  });
}

void OpenCountry(Dresser& dresser) {
  // Repeated entries weight the pick: three in seven are Broadleaf.
  constexpr Plant kGreenTrees[] = {Plant::Broadleaf, Plant::Broadleaf, Plant::Broadleaf,
                                   Plant::Cerrado,   Plant::YellowIpe, Plant::PinkIpe,
                                   Plant::RoyalPalm};
  constexpr Plant kGreenGround[] = {Plant::Bush, Plant::Bush, Plant::TermiteMound, Plant::Rock};
  constexpr Plant kDryGround[] = {Plant::Cactus, Plant::Cactus, Plant::TermiteMound, Plant::Rock};
  const Map& map = dresser.map;
  Random& random = dresser.random;
  Scatter(random, 12, [&](Vec2 point) {
    const Cover cover = map.CoverAt(point);
    // Relies on the order of the Cover values: Earth and whatever follows it get nothing here.
    if (cover == Cover::Forest || cover >= Cover::Earth) return;
    const bool dry = cover == Cover::DryGrass, grass = dry || cover == Cover::Pasture;
    const float grove = SmoothStep(0.66f, 0.8f, Noise(point / 70.0f, 6));
    const bool hedgerow = FieldAt(point).edge < 3.5f && Noise(point / 120.0f, 4) > 0.45f;
    // Grassland has a tree chance of 0.02, rising to 0.32 in the heart of a grove. Other cover
    // gets trees in hedgerows alone, since the branch below needs grass too.
    if (random.Chance(hedgerow ? 0.7f : grass ? 0.02f + 0.3f * grove : 0)) {
      dresser.Grow(dry ? Plant::Cerrado : random.Pick(kGreenTrees), point, random.Range(1, 1.5f));
    } else if (grass && random.Chance(map.DistanceToRoad(point) < Land::kFar ? 0.2f : 0.06f)) {
      // Cactus needs both dry grass and an arid point; other dry grass shares the green list.
      dresser.Grow(random.Pick(dry && dresser.Arid(point) ? kDryGround : kGreenGround), point,
                   random.Range(0.8f, 1.4f));
    }
  });
}

void Beach(Dresser& dresser) {
  const Map& map = dresser.map;
  Random& random = dresser.random;
  std::vector<const Model*> parasols, boats;
  // Pointers are collected while more models are still being kept, so this relies on Keep not
  // moving the earlier ones.
  for (Color color : {kSignalRed, kSignalYellow, kSignalBlue}) {
    parasols.push_back(&dresser.Keep(300, Parasol, color));
    boats.push_back(&dresser.Keep(kBuildingReach, FishingBoat, color));
  }
  Scatter(random, 13, [&](Vec2 point) {
    const float water = map.DistanceToWater(point);
    const auto near = [&](const Town& town) { return town.area.DistanceTo(point) < 170; };
    // The distance is negative offshore, so boats lie 12 to 90 m out, near a town. This has to
    // come before the sand test, which returns at any point that is not sand.
    if (water < -12 && water > -90 && random.Chance(0.04f) &&
        std::ranges::any_of(map.towns, near)) {
      dresser.batcher.Place(*random.Pick(boats),
                            {Raised(point, kWaterLevel), Heading(random.Range(0, 80))});
    }
    if (map.CoverAt(point) != Cover::Sand) return;
    if (water > 32) {
      if (random.Chance(0.4f)) dresser.Grow(Plant::CoconutPalm, point, random.Range(0.9f, 1.3f));
    } else if (std::ranges::any_of(map.towns, near)) {
      if (random.Chance(0.4f)) dresser.Stand(*random.Pick(parasols), point, {0, 1}, 2);
    } else if (random.Chance(0.05f)) {
      dresser.Grow(Plant::Rock, point, random.Range(1, 2.2f));
    }
  });
}

}  // namespace

// The passes share dresser.random, so reordering them, or changing how often one draws, also moves
// what the later ones place.
void DressWilds(Dresser& dresser) {
  Woods(dresser);
  OpenCountry(dresser);
  Beach(dresser);
}

}  // namespace boleia::scenery
