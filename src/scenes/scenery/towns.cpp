// Lines each town's streets with buildings, lamps and trees, and lays out its square.
#include "art/kit/palette.h"
#include "art/scenery/roadside.h"
#include "scenes/scenery/dresser.h"

namespace boleia::scenery {
namespace {

constexpr int kHouseShapes = 20;  // in one town
constexpr float kDoorstep = 0.1f;
constexpr float kStreetCrown = 2.4f;  // the radius that keeps a tree clear of passing trucks
constexpr float kLampSpacing = 23;

Pose Turned(float yaw, Vec3 position = {}) { return {position, AngleAxis(yaw, kUp)}; }

// The middle of one of a rectangle's edges, facing out, and that edge's length. Edge 0 is its
// front.
std::pair<Pose, float> EdgeOf(const Plot& plot, int edge) {
  // Odd edges swap width and depth. On a plot of 80 by 50, edge 0 is 80 long and 25 from the
  // middle, edge 1 is 50 long and 40 away. Edge 4 is edge 0 after a full turn, which Square makes
  // use of.
  const Vec2 size = edge % 2 ? Vec2(plot.size.y, plot.size.x) : plot.size;
  return {plot.pose * Turned(edge * 90.0f) * Pose{kForward * (size.y / 2)}, size.x};
}

// Models shared by all towns. They belong to the batcher, and this only refers to them.
struct Furniture {
  const Model &lamp, &lantern, &bunting, &bench, &plinth;
  std::vector<const Model*> shops;
};

// Plans a single town. The constructor makes its stock of houses, and Build then fills the square,
// the blocks, the far side of the outer streets and the streets themselves. Built lots and
// finished areas are claimed on the way, so later rows and plants find them taken.
class TownPlanner {
 public:
  TownPlanner(Dresser& dresser, const Town& town, const Furniture& furniture)
      : dresser_(dresser),
        batcher_(dresser.batcher),
        random_(dresser.random),
        town_(town),
        look_(dresser.looks.towns.at(static_cast<size_t>(town.style))),
        furniture_(furniture),
        nextShop_(random_.Next()) {
    for (int i = 0; i < kHouseShapes; ++i) {
      const Paintwork paint{random_.Pick(look_.walls), random_.Pick(look_.accents)};
      // Takes the kinds in turn, so that all of them appear: three kinds give 7, 7 and 6 houses.
      // Only the paint is left to chance.
      const House house = look_.houses[i % look_.houses.size()];
      houses_.push_back(&batcher_.Keep(MakeHouse(house, paint, random_)));
    }
  }

  void Build() {
    // With one or two blocks the square gives up part of its ground to houses, and only the rest
    // is laid out.
    Square(town_.blocks.size() > 2 ? town_.square : BuildRoundSquare());
    for (const Plot& block : town_.blocks) Block(block);
    Outskirts();
    for (int street : town_.streets) Street(dresser_.map.roads[street]);
  }

 private:
  // How far the land falls below a lot; nothing if it can't be built on.
  std::optional<float> DropUnder(const Plot& lot) const {
    const Map& map = dresser_.map;
    if (!dresser_.Free(Flat(lot.pose.position), 3)) return {};
    float deepest = 0;
    // Nine points, from the back corners to the front ones, must all pass.
    for (float x : {-1.0f, 0.0f, 1.0f}) {
      for (float z : {-1.0f, 0.0f, 1.0f}) {
        const Vec2 point = Flat(lot.At(x, z));
        const float drop = lot.pose.position.y - map.Height(point);
        // Refuses a point on a road, or within 4 m of a site's plot.
        if (map.Clearance(point) < -0.3f || map.DistanceToPlot(point) < 4) return {};
        // A bank may rise against the back wall, but not the front.
        if (drop > kPlinthDepth - 0.3f || drop < z - 1.4f) return {};
        deepest = std::max(deepest, drop);
      }
    }
    return deepest;
  }

  const Model& Choose(Vec3 position) {
    const bool central = town_.square.DistanceTo(Flat(position)) < 25;
    // A share of 0.3 becomes 0.6 within 25 m of the square and 0.24 elsewhere.
    if (!random_.Chance(look_.shops * (central ? 2 : 0.8f))) return *random_.Pick(houses_);
    // In turn rather than at random, so a brand comes back only after all the others have been
    // used.
    return *furniture_.shops[nextShop_++ % furniture_.shops.size()];
  }

  void Garden(const Plot& lot) {
    const auto somewhere = [&] {
      return Flat(lot.At(random_.Range(-0.8f, 0.8f), random_.Range(-0.8f, 0.8f)));
    };
    // Four attempts at a single tree, as a spot may be refused.
    for (int tries = 0; tries < 4; ++tries) {
      if (dresser_.Grow(random_.Pick(look_.trees), somewhere(), 0.9f)) break;
    }
    for (Plant plant : {Plant::FloweringBush, Plant::Bush, Plant::FloweringBush})
      dresser_.Grow(plant, somewhere(), 0.65f);
  }

  // `front` is the middle of the row's edge on the pavement.
  void Row(const Pose& front, float length, float built) {
    const int lots = static_cast<int>(std::round(length / kLotWidth));
    // Lots are widened or narrowed to fill the row exactly, and the building is stretched across
    // by the same ratio below.
    const float width = length / lots;
    for (float x : Spaced(length, lots)) {
      const Plot lot{front * Pose{{x, 0, -kLotDepth / 2}}, {width, kLotDepth}};
      // Tests whether there is a value, not its size: a drop of zero is a lot that can be built
      // on.
      if (const auto drop = DropUnder(lot); drop && random_.Chance(built)) {
        Placement at = Placement::Of(front * Pose{{x, kDoorstep, 0}});
        at.scale.x = width / kLotWidth;
        batcher_.Place(Choose(at.position), at);
        // On falling ground the building alone would show a gap beneath it.
        if (*drop > kFooting / 2) batcher_.Place(furniture_.plinth, at);
        dresser_.Claim(lot);
      } else {
        Garden(lot);
      }
    }
  }

  void Block(const Plot& block) {
    for (int edge = 0; edge < 4; ++edge) {
      const auto [front, length] = EdgeOf(block, edge);
      // The rows on the even edges take the corners, so the odd ones are shorter by a lot's depth
      // at both ends.
      Row(front, length - (edge % 2 ? 2 * kLotDepth : 0), look_.built);
    }
    // Back gardens, whose trees show over the roofs.
    for (int i = 0; i < 8; ++i) {
      const Vec3 point = block.At(random_.Range(-0.65f, 0.65f), random_.Range(-0.65f, 0.65f));
      dresser_.Grow(i % 2 ? Plant::Broadleaf : random_.Pick(look_.trees), Flat(point), 1.25f);
    }
    // Last, because a block claimed beforehand would leave no lot in it free.
    dresser_.Claim(block);
  }

  // The far side of the outer streets.
  void Outskirts() {
    const RoadProfile& street = dresser_.map.roads[town_.streets.front()].profile;
    // Widens the town's area on all sides by half a street, its pavement and 0.3 m, which puts the
    // line at the back of the far pavement.
    const Plot ring{town_.area.pose,
                    town_.area.size + 2 * (street.HalfWidth() + street.pavement + 0.3f)};
    for (int edge = 0; edge < 4; ++edge) {
      const auto [outward, length] = EdgeOf(ring, edge);
      // Turned about, the row faces in to the street and its lots lie outside the ring.
      Row(outward * Turned(180), length, look_.built * 0.85f);
    }
  }

  void Street(const Road& road) {
    const float length = road.centre.Length(),
                kerb = road.profile.HalfWidth() + road.profile.pavement;
    // Half a metre inside the pavement's outer edge or, where there is none, 1.5 m off the road.
    const float out = kerb + (road.profile.pavement > 0 ? -0.5f : 1.5f);
    float side = 1;
    for (float along : Spaced(length, static_cast<int>(std::round(length / kLampSpacing)))) {
      along += length / 2;
      // Lamps change sides from one to the next, with a tree opposite unless the town hangs
      // bunting.
      side = -side;
      const Pose lamp = road.centre.PoseAt(along, side * (out - 0.7f)) * Turned(-90 * side);
      dresser_.Place(look_.lanterns ? furniture_.lantern : furniture_.lamp, lamp);
      const Vec3 opposite = road.centre.PoseAt(along, -side * out).position;
      if (look_.bunting) {
        const auto mast = [&](float right) {
          return road.centre.PoseAt(along + 6, right).position;
        };
        // The model is kRun long and gets stretched to the width of the street.
        batcher_.Place(furniture_.bunting, Placement::Between(mast(out), mast(-out), kRun));
      } else {
        batcher_.GrowWithin(random_.Pick(look_.trees), opposite, kStreetCrown);
      }
    }
  }

  // A whole block would be half of a small town, so two of its sides get houses, back to back.
  // Returns what is left.
  Plot BuildRoundSquare() {
    constexpr float kTaken = 2 * kLotDepth;
    // Shrinking by kTaken and moving half of that back keeps two edges where they were. The strip
    // comes off edges 0 and 1, two lots deep.
    const Plot left{town_.square.pose * Pose{Raised(Vec2(-kTaken / 2), 0)},
                    town_.square.size - kTaken};
    for (int edge : {0, 1}) {
      const auto [street, length] = EdgeOf(town_.square, edge);
      // Edge 1 gives up its corners to the row on edge 0.
      Row(street, length - edge * kTaken, look_.built);
      const auto [park, inner] = EdgeOf(left, edge);
      // The second row stands behind the first and looks onto the park. Its share is 1, so that no
      // lot is left out by chance.
      Row(park * Turned(180), inner, 1);
    }
    return left;
  }

  void Square(const Plot& square) {
    const bool small = square.size.x < town_.square.size.x;
    const Pose floor = square.pose * Pose{kUp * -0.1f};
    const Paintwork paint{Color::Hex(0xFAF6EA), look_.accents.front()};
    const auto place = [&](Model model, const Pose& local, float radius, float scale = 1) {
      Placement at = Placement::Of(floor * local);
      at.scale = Vec3(scale);
      batcher_.Place(batcher_.Keep(std::move(model)), at);
      dresser_.Claim(Flat(at.position), radius);
    };
    const Vec2 quarter = square.size / 4.0f;
    place(MakeSquarePaths(square.size), {}, 14);
    // Needs no claim of its own, as the paths have just claimed 14 m round the middle.
    place(MakeLandmark(look_.landmark, paint), {}, 0);
    // Near a corner, and facing out, so that it is seen from two streets.
    place(MakeChurch(look_.church, paint), Turned(-90, {-quarter.x - 2, 0, -quarter.y - 1}),
          small ? 15 : 20, small ? 1 : 1.3f);
    place(MakeBandstand(paint.accent), {Raised(quarter, 0)}, 9);
    for (int i = 0; i < 4; ++i) {
      const Pose stall = Turned(180, {9 + i * 5.5f, 0, 6 - square.size.y / 2});
      place(MakeStall(random_.Pick(dresser_.looks.firms)), stall, 4);
    }
    // The way to an edge is half the length of the edge next to it, hence arm + 1.
    for (int arm = 0; arm < 4; ++arm)
      Walk(floor * Turned(arm * 90.0f), EdgeOf(square, arm + 1).second / 2);
    for (int i = 0; i < (small ? 24 : 44); ++i) {
      const Vec3 point = square.At(random_.Range(-0.9f, 0.9f), random_.Range(-0.9f, 0.9f));
      dresser_.Grow(i % 2 ? Plant::FloweringBush : random_.Pick(look_.trees), Flat(point));
    }
    // Waits until the plants are in, since they too need free ground.
    dresser_.Claim(square);
  }

  // From the middle of the square to its edge, between palms, benches and lanterns.
  void Walk(const Pose& from, float length) {
    for (float side : {-1.0f, 1.0f}) {
      // A walk of 50 m has palms at 18, 30 and 42 m.
      for (float z = 18; z < length - 4; z += 12)
        dresser_.Grow(Plant::RoyalPalm, Flat(from * Vec3(side * 5.5f, 0, z)));
      dresser_.Place(furniture_.bench, from * Turned(-90 * side, {side * 3.7f, 0, length - 12}));
      // At 0.4 of the way on one side and 0.9 on the other, so the two lanterns don't face each
      // other.
      dresser_.Place(furniture_.lantern,
                     from * Pose{{side * 3.6f, 0, length * (0.65f + side * 0.25f)}});
    }
    // Keeps the square's scattered plants, which come later, off the path. The palms stand just
    // outside its 9 m.
    dresser_.Claim({from * Pose{kForward * (length / 2)}, {9, length}});
  }

  // Members are initialised in this order, and nextShop_ draws its first value from random_, which
  // must therefore come before it.
  Dresser& dresser_;
  Batcher& batcher_;
  Random& random_;
  const Town& town_;
  const TownLook& look_;
  const Furniture& furniture_;
  std::vector<const Model*> houses_;
  size_t nextShop_;
};

}  // namespace

void DressTowns(Dresser& dresser) {
  Batcher& batcher = dresser.batcher;
  Furniture furniture{batcher.Keep(MakeStreetLamp()), batcher.Keep(MakeLantern()),
                      batcher.Keep(MakeBunting()), batcher.Keep(MakeBench()),
                      batcher.Keep(MakePlinth())};
  for (const Brand& brand : dresser.looks.shops) {
    const Color wall = dresser.random.Pick(palette::kPastels);
    // The number of shops made so far serves as the index: the first, fourth and seventh have two
    // storeys.
    const int storeys = furniture.shops.size() % 3 == 0 ? 2 : 1;
    furniture.shops.push_back(&batcher.Keep(
        MakeShop(dresser.lettering, brand.ToLegend(), wall, storeys, dresser.random)));
  }
  for (const Town& town : dresser.map.towns) TownPlanner(dresser, town, furniture).Build();
}

}  // namespace boleia::scenery
