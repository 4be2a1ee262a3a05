// Each site's buildings, the wall round it, and its sign at the gate.
#include <set>

#include "art/kit/palette.h"
#include "art/scenery/annexes.h"
#include "art/scenery/roadside.h"
#include "art/scenery/signage.h"
#include "scenes/scenery/dresser.h"

namespace boleia::scenery {
namespace {

// Also decides which trees line the plot, in Landscape.
enum class Boundary { Open, Wall, Rails };

struct Trade {
  SiteKind kind;
  void (*draw)(Premises&);  // null where the lot is built on, or driven over, by something else
  std::string_view icon;
  Boundary boundary;
  std::vector<void (*)(Premises&)> annexes;  // the sides of the yard take them in turn
};

// DressSites uses the row it finds without checking that there is one, so each kind of site on a
// map needs a row here. The list of annexes may be empty.
const Trade kTrades[] = {
    {SiteKind::Farm, Farm, "carrot", Boundary::Rails, {MachineShed, Corral}},
    {SiteKind::GrainFarm, GrainFarm, "barley", Boundary::Rails, {MachineShed, Tanks}},
    {SiteKind::Ranch, Ranch, "cow", Boundary::Rails, {Corral, MachineShed}},
    {SiteKind::Sawmill, Sawmill, "pine-tree", Boundary::Rails, {Timber, Timber}},
    {SiteKind::Depot,
     Depot,
     "truck-delivery",
     Boundary::Wall,
     {TrailerBays, ContainerStacks, Stores}},
    {SiteKind::Factory, Factory, "factory", Boundary::Wall, {Tanks, TrailerBays, Stores}},
    {SiteKind::CementWorks, CementWorks, "cube", Boundary::Wall, {Aggregates, Tanks}},
    {SiteKind::Refinery, Refinery, "barrel", Boundary::Wall, {Tanks, Tanks}},
    {SiteKind::Port, Port, "anchor", Boundary::Wall, {}},
    {SiteKind::Market, Market, "basket", Boundary::Open, {SnackBar, CarPort}},
    {SiteKind::Supermarket, Supermarket, "cart", Boundary::Open, {CarPort, TrailerBays}},
    {SiteKind::Restaurant, Restaurant, "silverware-variant", Boundary::Open, {CarPort, SnackBar}},
    {SiteKind::FastFood, FastFood, "food", Boundary::Open, {CarPort, CarPort}},
    {SiteKind::Inn, Inn, "hotel", Boundary::Open, {SnackBar, CarPort}},
    {SiteKind::Hospital, Hospital, "ambulance", Boundary::Open, {CarPort, SnackBar}},
    {SiteKind::Police, Police, "shield", Boundary::Wall, {CarPort, Stores}},
    {SiteKind::CouncilYard, CouncilYard, "bank", Boundary::Wall, {Aggregates, MachineShed}},
    {SiteKind::BuildingSite, BuildingSite, "worker", Boundary::Wall, {Aggregates, ContainerStacks}},
    {SiteKind::TyreShop, TyreShop, "steering", Boundary::Open, {Stores, SnackBar}},
    {SiteKind::RepairShop, RepairShop, "wrench", Boundary::Rails, {MachineShed, Stores}},
    {SiteKind::FuelStation, FuelStation, "gas-station", Boundary::Open, {SnackBar, CarPort}},
    {SiteKind::Workshop, Workshop, "wrench", Boundary::Wall, {Stores, CarPort}},
    {SiteKind::TruckWash, TruckWash, "car-wash", Boundary::Open, {Tanks, SnackBar}},
    {SiteKind::TrailerYard, TrailerYard, "parking", Boundary::Wall, {TrailerBays, ContainerStacks}},
    {SiteKind::Garage, Garage, "truck", Boundary::Wall, {TrailerBays, Stores}},
    {SiteKind::FerryDock, nullptr, "ferry", Boundary::Open, {SnackBar, CarPort}},
};

constexpr float kOutside = 1.2f;  // from the plot's edge to what surrounds it

constexpr float kAnnexFromGate = 39;
constexpr Color kTrodden = Color::Hex(0x8E5A3A);
// Half the gap that Enclose leaves at the front. The farm gate is made twice as wide and so fills
// it.
constexpr float kGatepost = Site::kGateWidth / 2 + 2;

// A point beside the plot, in its own space.
Vec2 Beside(const Site& site, float x, float z) { return Flat(site.plot.pose * Vec3(x, 0, z)); }

// Opposite the place where trucks stop; its front is the plot's edge.
Plot AnnexPlot(const Site& site, float side) {
  // The annex is turned to face away from the side of the yard, so its depth, kAnnexSize.y,
  // reaches outwards and its width runs along the side. On a plot 100 m deep its middle lies 11 m
  // in front of the plot's.
  const Vec2 half = site.plot.size / 2.0f;
  const Vec3 centre(side * (half.x + kAnnexSize.y / 2), 0, half.y - kAnnexFromGate);
  return {site.plot.pose * Pose{centre, Euler(0, side * -90, 0)}, kAnnexSize};
}

bool HasRoom(const Dresser& dresser, const Plot& plot) {
  // Five points across the plot's width, somewhat behind its middle. The land there may rise up to
  // 0.8 m above the floor, or fall to half a metre less than the footing's depth.
  for (float along : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
    const Vec2 point = Flat(plot.At(along, -0.6f));
    const float rise = dresser.map.Height(point) - plot.pose.position.y;
    if (!dresser.Free(point, 3) || rise > 0.8f || rise < 0.5f - kDeepFooting) return false;
  }
  return true;
}

// Returns the sides, -1 or 1, that had room for one.
std::set<float> AddAnnexes(Dresser& dresser, const Site& site, const Trade& trade,
                           const Legend& legend, uint64_t seed) {
  // Holding floats is sound here, as only the exact values -1 and 1 are put in and looked up.
  std::set<float> built;
  for (float side : {-1.0f, 1.0f}) {
    const Plot plot = AnnexPlot(site, side);
    if (trade.annexes.empty() || !HasRoom(dresser, plot)) continue;
    Draft draft;
    // The seed moves on only when an annex is built, and picks the kind as well. From a seed of 4
    // with two kinds, the first side built takes 5 % 2, the second kind, and the other takes 6 %
    // 2, the first.
    Premises premises{draft, dresser.lettering, legend, Random(++seed), plot.size};
    const Color ground = site.paved ? palette::kConcrete * 0.85f : kTrodden;
    const auto draw = trade.annexes[seed % trade.annexes.size()];
    dresser.Place(dresser.batcher.Keep(MakeAnnex(premises, draw, ground)), plot.pose);
    // A metre more on all sides.
    dresser.Claim({plot.pose, plot.size + 2.0f});
    built.insert(side);
  }
  return built;
}

// Runs the fence or wall along the front on both sides of the gateway, down the sides and across
// the back. It needs the result of AddAnnexes to know which sides to open.
void Enclose(Dresser& dresser, const Site& site, const Model& length,
             const std::set<float>& annexed) {
  const Vec2 half = site.plot.size / 2.0f + kOutside;
  // On a quay the sides stop 8 m short of the back line, and the back stays open to the water.
  const float back = site.OnQuay() ? 8 - half.y : -half.y;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 corner = Beside(site, side * half.x, half.y);
    dresser.Run(length, Beside(site, side * kGatepost, half.y), corner);
    Vec2 from = corner;
    if (annexed.contains(side)) {
      // Here half includes kOutside, which is taken off again to land on the same middle that
      // AnnexPlot uses. The run then breaks for exactly the annex's width.
      const float middle = half.y - kOutside - kAnnexFromGate;
      dresser.Run(length, from, Beside(site, side * half.x, middle + kAnnexSize.x / 2));
      from = Beside(site, side * half.x, middle - kAnnexSize.x / 2);
    }
    dresser.Run(length, from, Beside(site, side * half.x, back));
  }
  if (!site.OnQuay()) dresser.Run(length, Beside(site, -half.x, back), Beside(site, half.x, back));
}

// On the driver's right as they turn in, and square to the road so that it reads from both ways.
// Not so near the gateposts that a truck leaving aslant runs into it.
void AddTotem(Dresser& dresser, const Site& site, const Legend& legend) {
  const Model& totem = dresser.batcher.Keep(MakeTotem(dresser.lettering, legend));
  const Vec2 facing = Flat(site.plot.pose.rotation * kRight);
  // Tried in this order until one has room; if none has, the site goes without.
  for (float x : {-21.0f, 21.0f, -26.0f, 26.0f, -35.0f}) {
    if (dresser.Stand(totem, Beside(site, x, site.plot.size.y / 2 + 5.5f), facing, 3.4f)) return;
  }
}

void Landscape(Dresser& dresser, const Site& site, Boundary boundary, const Model& lamp) {
  const Vec2 half = site.plot.size / 2.0f;
  const Plant tree = boundary == Boundary::Open   ? Plant::RoyalPalm
                     : boundary == Boundary::Wall ? Plant::Eucalyptus
                                                  : Plant::Broadleaf;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 inward = Flat(site.plot.pose.rotation * kRight) * -side;
    // Two lamps a side, 14 and 44 m back from the front edge.
    for (float z : {half.y - 14, half.y - 44}) {
      dresser.Stand(lamp, Beside(site, side * (half.x + 2), z), inward, 0.5f);
    }
    // Starts at the back and ends at least 8 m short of the front. For a plot 80 m deep that is
    // six trees, from -40 to 25.
    for (float z = -half.y; z < half.y - 8; z += 13) {
      dresser.Grow(tree, Beside(site, side * (half.x + 7), z));
      // Only unenclosed sites get bushes, 6 m on from each tree and nearer the plot.
      if (boundary != Boundary::Open) continue;
      dresser.Grow(Plant::FloweringBush, Beside(site, side * (half.x + 4.5f), z + 6));
    }
  }
  for (float x : Spaced(site.plot.size.x, 5)) {
    dresser.Grow(Plant::Broadleaf, Beside(site, x, -half.y - dresser.random.Range(8, 16)), 1.3f);
  }
  // Nothing else may hide it from the road.
  dresser.Claim({site.entrance * Pose{kForward * 12.0f}, {site.plot.size.x, 24}});
}

}  // namespace

void DressSites(Dresser& dresser) {
  Batcher& batcher = dresser.batcher;
  const Model& rails = batcher.Keep(MakeRailFence(palette::kWhitewash));
  const Model& lamp = batcher.Keep(MakeStreetLamp());
  // Picks the colour and seeds the random shapes, so a site's look depends on its place in the
  // map's list. Inserting a site changes those after it.
  uint64_t count = 0;
  for (const Site& site : dresser.map.sites) {
    // The one row for this kind, with its drawing, icon, boundary and annexes.
    const Trade& trade = *std::ranges::find(kTrades, site.kind, &Trade::kind);
    // The count moves on even where a livery then replaces the colour, so giving one site its own
    // colours leaves the others as they were.
    Color color = dresser.looks.firms[count++ % dresser.looks.firms.size()];
    if (const auto own = dresser.looks.liveries.find(site.id); own != dresser.looks.liveries.end())
      color = own->second;
    const Legend legend{site.caption, trade.icon, color};
    // Without a drawing, a site still gets its annexes, totem and planting.
    if (trade.draw) {
      Draft draft;
      // The last value is the water's height as seen from the lot, negative where the lot lies
      // above it.
      Premises premises{draft,         dresser.lettering, legend,
                        Random(count), site.lot.size,     kWaterLevel - site.lot.pose.position.y};
      trade.draw(premises);
      dresser.Place(batcher.Keep(draft.Take(kSkylineReach, 1.9f)), site.lot.pose);
    }
    if (site.paved && !site.OnQuay())
      dresser.Place(batcher.Keep(MakeYardMarkings(site.yard.size)), site.yard.pose);
    // Before the boundary, which has to leave openings for the annexes that found room.
    const std::set<float> annexed = AddAnnexes(dresser, site, trade, legend, count);
    if (trade.boundary == Boundary::Rails) {
      Enclose(dresser, site, rails, annexed);
      // Moved out by kOutside, onto the line of the rails.
      dresser.Place(batcher.Keep(MakeFarmGate(dresser.lettering, legend, 2 * kGatepost)),
                    site.entrance * Pose{kForward * kOutside});
    }
    if (trade.boundary == Boundary::Wall)
      Enclose(dresser, site, batcher.Keep(MakeYardWall(color)), annexed);
    // Before Landscape, which ends by claiming the 24 m in front of the entrance, where the totem
    // would stand.
    AddTotem(dresser, site, legend);
    Landscape(dresser, site, trade.boundary, lamp);
  }
}

}  // namespace boleia::scenery
