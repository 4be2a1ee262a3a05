// Each site's buildings, the wall round it, and its sign at the gate.
#include "art/kit/palette.h"
#include "art/scenery/premises.h"
#include "art/scenery/roadside.h"
#include "art/scenery/signage.h"
#include "scenes/scenery/dresser.h"

namespace boleia::scenery {
namespace {

enum class Boundary { Open, Wall, Rails };

struct Trade {
  SiteKind kind;
  void (*draw)(Premises&);  // null where the lot is built on, or driven over, by something else
  std::string_view icon;
  Boundary boundary;
};

constexpr Trade kTrades[] = {
    {SiteKind::Farm, Farm, "carrot", Boundary::Rails},
    {SiteKind::GrainFarm, GrainFarm, "barley", Boundary::Rails},
    {SiteKind::Ranch, Ranch, "cow", Boundary::Rails},
    {SiteKind::Sawmill, Sawmill, "pine-tree", Boundary::Rails},
    {SiteKind::Depot, Depot, "truck-delivery", Boundary::Wall},
    {SiteKind::Factory, Factory, "factory", Boundary::Wall},
    {SiteKind::CementWorks, CementWorks, "cube", Boundary::Wall},
    {SiteKind::Refinery, Refinery, "barrel", Boundary::Wall},
    {SiteKind::Port, Port, "anchor", Boundary::Wall},
    {SiteKind::Market, Market, "basket", Boundary::Open},
    {SiteKind::Supermarket, Supermarket, "cart", Boundary::Open},
    {SiteKind::Restaurant, Restaurant, "silverware-variant", Boundary::Open},
    {SiteKind::FastFood, FastFood, "food", Boundary::Open},
    {SiteKind::Inn, Inn, "hotel", Boundary::Open},
    {SiteKind::Hospital, Hospital, "ambulance", Boundary::Open},
    {SiteKind::Police, Police, "shield", Boundary::Wall},
    {SiteKind::CouncilYard, CouncilYard, "bank", Boundary::Wall},
    {SiteKind::BuildingSite, BuildingSite, "worker", Boundary::Wall},
    {SiteKind::TyreShop, TyreShop, "steering", Boundary::Open},
    {SiteKind::RepairShop, RepairShop, "wrench", Boundary::Rails},
    {SiteKind::FuelStation, FuelStation, "gas-station", Boundary::Open},
    {SiteKind::Workshop, Workshop, "wrench", Boundary::Wall},
    {SiteKind::TruckWash, TruckWash, "car-wash", Boundary::Open},
    {SiteKind::TrailerYard, TrailerYard, "parking", Boundary::Wall},
    {SiteKind::Garage, Garage, "truck", Boundary::Wall},
    {SiteKind::FerryDock, nullptr, "ferry", Boundary::Open},
};

constexpr float kOutside = 1.2f;  // from the plot's edge to what surrounds it

constexpr float kGatepost = Site::kGateWidth / 2 + 2;

// A point beside the plot, in its own space.
Vec2 Beside(const Site& site, float x, float z) { return Flat(site.plot.pose * Vec3(x, 0, z)); }

void Enclose(Dresser& dresser, const Site& site, const Model& length) {
  const Vec2 half = site.plot.size / 2.0f + kOutside;
  const float back = site.OnQuay() ? 8 - half.y : -half.y;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 corner = Beside(site, side * half.x, half.y);
    dresser.Run(length, Beside(site, side * kGatepost, half.y), corner);
    dresser.Run(length, corner, Beside(site, side * half.x, back));
  }
  if (!site.OnQuay()) dresser.Run(length, Beside(site, -half.x, back), Beside(site, half.x, back));
}

// On the driver's right as they turn in, and square to the road so that it reads from both ways.
void AddTotem(Dresser& dresser, const Site& site, const Legend& legend) {
  const Model& totem = dresser.batcher.Keep(MakeTotem(dresser.lettering, legend));
  const Vec2 facing = Flat(site.plot.pose.rotation * kRight);
  for (float x : {-15.0f, 15.0f, -20.0f, 20.0f, -35.0f}) {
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
    for (float z : {half.y - 14, half.y - 44}) {
      dresser.Stand(lamp, Beside(site, side * (half.x + 2), z), inward, 0.5f);
    }
    for (float z = -half.y; z < half.y - 8; z += 13) {
      dresser.Grow(tree, Beside(site, side * (half.x + 7), z));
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
  uint64_t count = 0;
  for (const Site& site : dresser.map.sites) {
    const Trade& trade = *std::ranges::find(kTrades, site.kind, &Trade::kind);
    Color color = dresser.looks.firms[count++ % dresser.looks.firms.size()];
    if (const auto own = dresser.looks.liveries.find(site.id); own != dresser.looks.liveries.end())
      color = own->second;
    const Legend legend{site.caption, trade.icon, color};
    if (trade.draw) {
      Draft draft;
      Premises premises{draft,         dresser.lettering, legend,
                        Random(count), site.lot.size,     kWaterLevel - site.lot.pose.position.y};
      trade.draw(premises);
      dresser.Place(batcher.Keep(draft.Take(kSkylineReach, 1.9f)), site.lot.pose);
    }
    if (site.paved && !site.OnQuay())
      dresser.Place(batcher.Keep(MakeYardMarkings(site.yard.size)), site.yard.pose);
    if (trade.boundary == Boundary::Rails) {
      Enclose(dresser, site, rails);
      dresser.Place(batcher.Keep(MakeFarmGate(dresser.lettering, legend, 2 * kGatepost)),
                    site.entrance * Pose{kForward * kOutside});
    }
    if (trade.boundary == Boundary::Wall) Enclose(dresser, site, batcher.Keep(MakeYardWall(color)));
    AddTotem(dresser, site, legend);
    Landscape(dresser, site, trade.boundary, lamp);
  }
}

}  // namespace boleia::scenery
