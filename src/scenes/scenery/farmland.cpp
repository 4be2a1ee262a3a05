// Crops, herds and farmhouses.
#include "art/kit/palette.h"
#include "art/scenery/crops.h"
#include "art/scenery/equipment.h"
#include "art/scenery/premises.h"
#include "map/fields.h"
#include "scenes/scenery/dresser.h"

namespace boleia::scenery {
namespace {

// Sheared to lie on the slope. Nothing if the land under it is too uneven, or another crop's.
std::optional<Placement> PatchAt(const Dresser& dresser, Vec2 centre, Vec2 rows) {
  const Map& map = dresser.map;
  // Half a patch and a metre more from the field's edge keeps the crop out of the field next to
  // it.
  if (FieldAt(centre).edge < kPatchSize / 2 + 1 || !dresser.Free(centre, kPatchSize / 2) ||
      map.Clearance(centre) < kPatchSize + 3) {
    return {};
  }
  // Metres climbed for each metre along `way`, taken between opposite edges of the patch. These
  // two slopes become its shear.
  const auto rise = [&](Vec2 way) {
    const Vec2 half = way * (kPatchSize / 2);
    return (map.Height(centre + half) - map.Height(centre - half)) / kPatchSize;
  };
  const Placement patch{map.OnGround(centre), rows, Vec3(1), {rise(RightOf(rows)), rise(rows)}};
  for (float x : {-0.5f, 0.5f}) {
    for (float z : {-0.5f, 0.5f}) {
      const Vec3 corner = patch * (Vec3(x, 0, z) * kPatchSize);
      // The shear follows the two middle lines only, so a hump or a twist in the land shows at the
      // corners.
      if (std::abs(corner.y - map.Height(Flat(corner))) > 0.5f) return {};
    }
  }
  return patch;
}

void Crops(Dresser& dresser) {
  constexpr int kShapes = 2;
  constexpr std::pair<Cover, Crop> kCrops[] = {
      {Cover::Cane, Crop::Cane}, {Cover::Coffee, Crop::Coffee}, {Cover::Soy, Crop::Soy}};
  // The direction at the origin serves for all the fields, so the patches share one grid and don't
  // overlap.
  const Vec2 rows = FieldAt({}).rows;
  // The grid is turned against the map's axes, so it runs past the limit to get further into the
  // corners; the test on the centre cuts off what falls outside.
  const int reach = static_cast<int>(Land::kLimit * 1.3f / kPatchSize);
  std::vector<Vec2> planted;
  for (auto [cover, crop] : kCrops) {
    const Model* shapes[kShapes];
    for (int i = 0; i < kShapes; ++i) shapes[i] = &dresser.batcher.Keep(MakeCrop(crop, i));
    for (int i = -reach; i <= reach; ++i) {
      for (int j = -reach; j <= reach; ++j) {
        const Vec2 centre =
            (rows * static_cast<float>(i) + RightOf(rows) * static_cast<float>(j)) * kPatchSize;
        if (std::max(std::abs(centre.x), std::abs(centre.y)) > Land::kLimit) continue;
        if (dresser.map.CoverAt(centre) != cover) continue;
        if (const auto patch = PatchAt(dresser, centre, rows)) {
          dresser.batcher.Place(*dresser.random.Pick(shapes), *patch);
          planted.push_back(centre);
        }
      }
    }
  }
  // Claims wait until all the crops are placed. Made at once, they would reach the edge that
  // neighbouring patches share, and Free would turn those away.
  for (Vec2 centre : planted) dresser.Claim(centre, kPatchSize / 2);
}

bool Grazed(const Map& map, Vec2 point) {
  return map.CoverAt(point) == Cover::Pasture || map.CoverAt(point) == Cover::DryGrass;
}

void Herds(Dresser& dresser) {
  std::vector<const Model*> cows;
  // The first hide is listed twice to make it commoner: 4 of the 10 models wear it.
  for (uint32_t hide : {0xF2EDE0, 0xF2EDE0, 0xDDD6C8, 0x9A6238, 0x3A3330}) {
    for (bool grazing : {true, false})
      cows.push_back(&dresser.Keep(300, Cow, Color::Hex(hide), grazing));
  }
  Random& random = dresser.random;
  Scatter(random, 75, [&](Vec2 centre) {
    const float road = dresser.map.DistanceToRoad(centre);
    // Seven squares in ten get a herd near a road, but only about one in eight further off.
    if (road < 16 || !random.Chance(road < Land::kFar ? 0.7f : 0.12f)) return;
    for (int i = random.Int(5, 11); i > 0; --i) {
      const Vec2 point = centre + Heading(random.Range(0, 360)) * random.Range(2, 17);
      // A cow that doesn't fit is dropped, not moved, so a herd can end up smaller than the number
      // drawn.
      if (!Grazed(dresser.map, point) || dresser.map.Clearance(point) < 11) continue;
      if (!dresser.Level(point, 1.2f, 0.25f)) continue;
      dresser.Stand(*random.Pick(cows), point, Heading(random.Range(0, 360)), 1);
    }
  });
}

void Homesteads(Dresser& dresser) {
  Random& random = dresser.random;
  std::vector<const Model*> houses;
  for (Color wall : palette::kPastels) {
    // The firm is picked once for each wall colour, so houses of one colour share it.
    const Paintwork paint{wall, random.Pick(dresser.looks.firms)};
    houses.push_back(&dresser.Keep(kBuildingReach, Farmhouse, Vec3(12, 3.4f, 7), paint));
  }
  const Model* outbuildings[] = {
      &dresser.Keep(kBuildingReach, Barn, Vec3(8, 4.4f, 11), Color::Hex(0xA8432F)),
      &dresser.Keep(kBuildingReach, WindPump),
      &dresser.Keep(kBuildingReach, Silo, 3.0f, 10.0f, kZinc)};
  const Map& map = dresser.map;
  Scatter(random, 60, [&](Vec2 point) {
    const float road = map.DistanceToRoad(point);
    if (!Grazed(map, point) || road < 20 || !random.Chance(road < Land::kFar ? 0.45f : 0.035f))
      return;
    if (!dresser.Level(point, 9, kFooting - 0.2f)) return;
    const auto nearer = [&](Vec2 way) { return road - map.DistanceToRoad(point + way); };
    // Each part is how much closer the road gets by a step of 1 m along that axis, so together
    // they point at it: a straight road towards +z gives (0, 1). Where neither step changes the
    // distance there is no direction, and the house faces anywhere.
    const Vec2 toRoad = Normalized(Vec2(nearer({1, 0}), nearer({0, 1})));
    const Vec2 facing = toRoad == Vec2(0) ? Heading(random.Range(0, 360)) : toRoad;
    // This finds room, as Level has just tested the same circle with Free.
    dresser.Stand(*random.Pick(houses), point, facing, 9);
    // The house claims 10 m and the outbuilding needs 6, so 19 m apart leaves 3 to spare.
    if (const Vec2 aside = point + RightOf(facing) * 19.0f;
        dresser.Level(aside, 6, kFooting - 0.2f)) {
      dresser.Stand(*random.Pick(outbuildings), aside, facing, 6);
    }
    dresser.Grow(Plant::Broadleaf, point - facing * 16.0f, 1.5f);
    dresser.Grow(Plant::PinkIpe, point - RightOf(facing) * 15.0f);
    for (int i = 0; i < 5; ++i) {
      // At 12 m or more the bananas, which need 1 m of room, stay clear of the house's claim.
      // Those that land on another plant's ground are left out.
      dresser.Grow(Plant::Banana, point + Heading(random.Range(0, 360)) * random.Range(12, 16));
    }
  });
}

}  // namespace

// The order is one of priority, since each stage finds only the ground that the earlier ones left.
// Homesteads come first, as they need a level circle of 9 m, which scattered cows would soon break
// up.
void DressFields(Dresser& dresser) {
  Homesteads(dresser);
  Herds(dresser);
  Crops(dresser);
}

}  // namespace boleia::scenery
