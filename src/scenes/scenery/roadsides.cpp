// What runs beside the country roads: power lines, fences, billboards, and the verge's growth.
#include "art/kit/noise.h"
#include "art/scenery/roadside.h"
#include "art/scenery/signage.h"
#include "scenes/scenery/dresser.h"

namespace boleia::scenery {
namespace {

constexpr float kPoleSpacing = 42;
// These two from the edge of the asphalt. The poles stand beyond the verge and the ditch, clear of
// a truck that drifts a few metres off the road.
constexpr float kPoleLine = 9;
constexpr float kFenceLine = 7.5f;
constexpr float kBillboardSpacing = 330;

// The gap is measured from the edge of the asphalt at that very point, as the road's width may
// change along it. A side of 1 is the right of the road's own direction, -1 the left.
Vec2 Beside(const Road& road, float along, float side, float gap) {
  return Flat(road.centre.PoseAt(along, side * (road.HalfWidthAt(along) + gap)).position);
}

// Walks the left side of the road, standing poles and hanging a wire from the last one that stood
// to the next.
void PowerLine(Dresser& dresser, const Road& road, const Model& pole, const Model& wires) {
  const float length = road.centre.Length();
  std::optional<Vec3> last;
  // The count is rounded down, so poles are at least 42 m apart and a road shorter than that has
  // none. The offsets are centred on zero, hence the shift by half the length.
  for (float along : Spaced(length, static_cast<int>(length / kPoleSpacing))) {
    along += length / 2;
    const Vec2 point = Beside(road, along, -1, kPoleLine);
    // Its own road leaves a pole about 9 m of clearance, so less than 7.5 means that another road
    // is near. Forgetting the last pole keeps wires from being strung across it.
    if (dresser.map.Clearance(point) < kPoleLine - 1.5f) {
      last.reset();
    } else if (dresser.Stand(pole, point, Normalized(Flat(road.centre.DirectionAt(along))), 0)) {
      const Vec3 foot = dresser.map.OnGround(point);
      // Where a pole found no room, the last one is kept and the wire may bridge the gap. At 42 m
      // spacing one missing pole gives 84 m, within the limit of 105, but two give 126 and break
      // the line.
      if (last && Distance(*last, foot) < 2.5f * kPoleSpacing) {
        dresser.batcher.Place(wires, Placement::Between(*last, foot, kRun));
      }
      last = foot;
    }
  }
}

void Fence(Dresser& dresser, const Road& road, float side, const Model& fence) {
  // Whole lengths only; what is left at the road's end stays unfenced.
  for (float along = 0; along + kRun < road.centre.Length(); along += kRun) {
    const Vec2 from = Beside(road, along, side, kFenceLine),
               to = Beside(road, along + kRun, side, kFenceLine);
    // Looks 16 m out, well past the fence at 7.5, to learn what the land behind it is used for.
    const Cover behind = dresser.map.CoverAt(Beside(road, along, side, 16));
    const bool grazed =
        behind == Cover::Pasture || behind == Cover::DryGrass || behind == Cover::Ploughed;
    // Both ends need more than 5.5 m to the nearest road, which opens the fence where another road
    // meets this one.
    const float clearance = std::min(dresser.map.Clearance(from), dresser.map.Clearance(to));
    if (grazed && clearance > kFenceLine - 2 && dresser.Free((from + to) / 2.0f, 0)) {
      dresser.Run(fence, from, to, Contact::None);
    }
  }
}

// Stretches of one kind of tree come and go, so that each piece of road has its own look.
Plant AvenueTree(Vec2 point, const Map& map) {
  constexpr Plant kKinds[] = {Plant::YellowIpe,  Plant::Broadleaf, Plant::PinkIpe,
                              Plant::Eucalyptus, Plant::YellowIpe, Plant::Flamboyant,
                              Plant::RoyalPalm};
  if (map.DistanceToWater(point) < 170) return Plant::CoconutPalm;
  // Cells of 260 m; floor rounds downwards, so (600, -100) falls in cell (2, -1). All points of a
  // cell get the same tree, whichever side of the road they are on.
  const Size stretch(glm::floor(point / 260.0f));
  // A noise value of 0.5, say, gives 498, and 498 % 7 is 1: a broadleaf.
  return kKinds[static_cast<size_t>(CellNoise(stretch.x, stretch.y, 7) * 997) % std::size(kKinds)];
}

void Verge(Dresser& dresser, const Road& road, float side) {
  Random& random = dresser.random;
  for (float along = 0; along < road.centre.Length(); along += random.Range(2, 6)) {
    const auto beside = [&](float near, float far) {
      return Beside(road, along, side, random.Range(near, far));
    };
    dresser.Grow(Plant::Grass, beside(3, 9), random.Range(0.8f, 1.3f));
    const Vec2 point = beside(9.5f, 14);
    const Cover cover = dresser.map.CoverAt(point);
    // Bare earth gets grass and perhaps a rock, but no bush or tree.
    if (cover == Cover::Earth) {
      if (random.Chance(0.1f)) dresser.Grow(Plant::Rock, point, random.Range(0.6f, 1.3f));
    } else if (random.Chance(0.09f)) {
      dresser.Grow(random.Chance(0.15f) ? Plant::FloweringBush : Plant::Bush, beside(5, 10),
                   random.Range(0.7f, 1.2f));
    } else if (random.Chance(Noise(point / 90.0f, 3) > 0.5f ? 0.34f : 0.06f)) {
      const Plant dry = random.Chance(0.5f) ? Plant::Cactus : Plant::Cerrado;
      dresser.Grow(dresser.Arid(point) ? dry : AvenueTree(point, dresser.map), point, 1.1f);
    }
  }
}

}  // namespace

void DressRoadsides(Dresser& dresser) {
  Batcher& batcher = dresser.batcher;
  const Model &pole = batcher.Keep(MakePowerPole()), &wires = batcher.Keep(MakeWires());
  const Model& fence = batcher.Keep(MakeWireFence());
  std::vector<const Model*> billboards;
  for (const Brand& brand : dresser.looks.billboards) {
    billboards.push_back(
        &batcher.Keep(MakeBillboard(dresser.lettering, brand.ToLegend(), brand.slogan)));
  }
  // Runs on from road to road, so the brands take turns over the whole map instead of starting
  // afresh on each road.
  size_t shown = 0;
  for (const Road& road : dresser.map.roads) {
    if (road.town >= 0 || road.kind == RoadKind::Driveway) continue;
    // Unpaved roads get none. A paved road of 600 m tries at 130 and 460 m.
    for (float along = 130; road.paved && along < road.centre.Length() - 50;
         along += kBillboardSpacing) {
      const Vec2 point = Beside(road, along, 1, 15),
                 ahead = Normalized(Flat(road.centre.DirectionAt(along)));
      if (!dresser.Level(point, 6, 2.5f)) continue;
      dresser.Stand(*billboards[shown++ % billboards.size()], point, ahead, 6);
      // Covers 35 m each way along the road and 8 to 22 m out from the asphalt. Claimed before the
      // verge is planted, it keeps the trees, at 9.5 to 14 m, from hiding the board, while the
      // fence at 7.5 m passes in front.
      dresser.Claim({Facing(Raised(point, 0), ahead), {14, 70}});
    }
    PowerLine(dresser, road, pole, wires);
    for (float side : {-1.0f, 1.0f}) {
      Fence(dresser, road, side, fence);
      Verge(dresser, road, side);
    }
  }
}

}  // namespace boleia::scenery
