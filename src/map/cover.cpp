// Decides what grows, or lies bare, at each point of the land.
#include "art/kit/noise.h"
#include "map/fields.h"
#include "map/survey.h"

namespace boleia {
namespace {

constexpr float kBeachWidth = 55, kRiverWoods = 60, kTownFringe = 14, kCropMargin = 9;
constexpr float kSteepestField = 0.24f;

struct Region {
  Vec2 at;
  std::vector<Cover> covers;
};

// Neither list may be empty: Growth searches the regions for the nearest and picks from its covers
// by remainder.
std::vector<Region> ReadRegions(const Data& data) {
  std::vector<Region> regions;
  for (const Data& entry : data.Items()) {
    Region& region = regions.emplace_back(Region{ReadMapPoint(entry["at"])});
    for (const Data& cover : entry["covers"].Items()) {
      region.covers.push_back(cover.OneOf<Cover>(
          {"pasture", "dry-grass", "forest", "cane", "soy", "coffee", "ploughed"}));
    }
    if (region.covers.empty()) entry["covers"].Fail("expected one or more");
  }
  if (regions.empty()) data.Fail("expected one or more");
  return regions;
}

// Measured towards the next cell on each axis, so the last row and column borrow the slope of the
// one before.
float Slope(const Grid<float>& height, int x, int z) {
  x = std::min(x, height.side - 2);
  z = std::min(z, height.side - 2);
  return Length(Vec2(height.At(x + 1, z), height.At(x, z + 1)) - height.At(x, z)) / height.Step();
}

class Planter {
 public:
  Planter(const Survey& survey, const Data& regions)
      : land_(survey.map.land), relief_(survey.relief), regions_(ReadRegions(regions)) {}

  // The order of the tests is the order of precedence: water, sand, bare earth, then whatever
  // grows.
  Cover At(Vec2 point, int x, int z) const {
    const float height = land_.height.At(x, z);
    if (height < kWaterLevel) return Cover::Water;
    const float ragged = Noise(point / 60.0f, relief_.seed);
    const float water = relief_.waterDistance.Sample(point);
    if (relief_.seaDistance.Sample(point) < kBeachWidth * (0.8f + 0.4f * ragged) || water < 5) {
      return Cover::Sand;
    }
    const float clearance =
        std::min<float>(land_.roadDistance.At(x, z), land_.plotDistance.At(x, z));
    // How far the works have lowered the land here. Only a cutting deeper than 0.7 m and steep
    // enough is left bare; banks are negative and get plants.
    const float cut = relief_.height.Sample(point) - height;
    if (cut > 0.7f && clearance > 3 &&
        Slope(land_.height, x, z) > 0.14f + 0.24f * Noise(point / 14.0f, relief_.seed)) {
      return Cover::Earth;
    }
    return Growth(point, ragged, clearance < kCropMargin, water);
  }

 private:
  Cover Growth(Vec2 point, float ragged, bool roadside, float water) const {
    const Field field = FieldAt(point);
    // The region is chosen from the field's centre, not the point, so a field never changes region
    // halfway across.
    const Region& region = *std::ranges::min_element(
        regions_, {}, [&](const Region& r) { return LengthSquared(r.at - field.centre); });
    const bool dry = region.covers.front() == Cover::DryGrass;
    const Cover grass = dry ? Cover::DryGrass : Cover::Pasture;
    if (roadside) return grass;
    if (water < kRiverWoods * 2 * ragged) return Cover::Forest;
    if (Steepness(point) > kSteepestField + 0.3f * (ragged - 0.4f)) {
      return dry ? Cover::DryGrass : Cover::Forest;
    }
    // Each entry gets a near equal share of the fields, so a cover listed twice is twice as
    // common. A lot of 0.25 with four covers gives 249 % 4, the second entry.
    const Cover cover = region.covers[static_cast<size_t>(field.lot * 997) % region.covers.size()];
    // Raggedness moves the wood's edge: at 0.5 the limit is -3 and trees reach the boundary, at
    // 0.8 they stop 12 m inside it.
    if (cover == Cover::Forest) return field.edge > 50 * ragged - 28 ? cover : grass;
    // Judged at the centre, so a crop fills its field or is absent from it.
    return Steepness(field.centre) > kSteepestField ? grass : cover;
  }

  float Steepness(Vec2 point) const {
    const Size at(relief_.height.Locate(point));
    return Slope(relief_.height, at.x, at.y);
  }

  const Land& land_;
  const Relief& relief_;
  std::vector<Region> regions_;
};

}  // namespace

// Reads the shaped heights and the distances to roads and plots, so ShapeLand must run first.
// Towns are painted last and replace any cover within their fringe.
void CoverLand(Survey& survey, const Data& regions) {
  Grid<Cover>& cover = survey.map.land.cover = {Land::kStep, Cover::Pasture};
  const Planter planter(survey, regions);
  cover.Fill([&](Vec2 point, int x, int z) { return planter.At(point, x, z); });
  for (const Town& town : survey.map.towns) {
    cover.ForEachNear(Flat(town.area.pose.position), Length(town.area.size), [&](int x, int z) {
      if (town.area.DistanceTo(cover.Position(x, z)) < kTownFringe) cover.At(x, z) = Cover::Town;
    });
  }
}

}  // namespace boleia
