// The list of places that the guidance can lead to, and their icons on the minimap.
#include <span>

#include "engine/scene/scene.h"
#include "scenes/navigation/pieces.h"
#include "scenes/ui/forms.h"

namespace boleia::navigation {
namespace {

constexpr Color kCompany = Color::Hex(0x2F7FD6), kCountry = Color::Hex(0x3E9B55);
constexpr Color kCustomer = Color::Hex(0x667386), kFuel = Color::Hex(0xDB4437);
constexpr Color kService = Color::Hex(0x8E5BD0);

struct Listing {
  SiteKind kind;
  const char* icon;
  Color color;
};

// Both in the order of the menu.
using enum SiteKind;
constexpr Listing kServices[] = {
    {FuelStation, "gas-station", kFuel}, {Garage, "home-variant", kService},
    {Workshop, "wrench", kService},      {TruckWash, "car-wash", kService},
    {TrailerYard, "truck", kService},    {FerryDock, "ferry", kService}};
constexpr Listing kCompanies[] = {{Depot, "package-variant-closed", kCompany},
                                  {Port, "anchor", kCompany},
                                  {Refinery, "barrel", kCompany},
                                  {CementWorks, "factory", kCompany},
                                  {Factory, "factory", kCompany},
                                  {Sawmill, "pine-tree", kCountry},
                                  {Farm, "barley", kCountry},
                                  {GrainFarm, "barley", kCountry},
                                  {Ranch, "cow", kCountry},
                                  {Supermarket, "cart", kCustomer},
                                  {Market, "store", kCustomer},
                                  {Restaurant, "silverware", kCustomer},
                                  {FastFood, "food", kCustomer},
                                  {Inn, "hotel", kCustomer},
                                  {Hospital, "hospital", kCustomer},
                                  {Police, "security", kCustomer},
                                  {CouncilYard, "domain", kCustomer},
                                  {BuildingSite, "worker", kCustomer},
                                  {TyreShop, "radiobox-marked", kCustomer},
                                  {RepairShop, "wrench", kCustomer}};

// Where a site is: its town, or else the road that it lies on.
std::string Address(const Map& map, const Site& site) {
  if (site.town >= 0) return map.towns[site.town].name;
  for (const Junction::Arm& arm : map.junctions[map.roads[site.driveway].from].arms) {
    if (map.roads[arm.road].site < 0) return map.roads[arm.road].name;
  }
  return {};
}

Button& AddEntry(Object& grid, std::string name, const Map& map, const Site& site,
                 const Listing& listing) {
  Object& entry = AddGroup(grid, std::move(name));
  AddFace(entry, ButtonStyle::Secondary);
  Image& disc = AddDisc(entry, "Badge", At(Corner::Left, {10, 0}, Vec2(40)), listing.color);
  AddIcon(disc.object(), "Icon", listing.icon, Stretched(8));
  AddLabel(entry, "Label", site.caption, Inset(60, 6, 8, 28), LabelStyle::Heading).size = 19;
  Text& address =
      AddLabel(entry, "Address", Address(map, site), Inset(60, 33, 8, 6), LabelStyle::Note);
  address.size = 15;
  address.wrap = false;
  return entry.Add<Button>();
}

Object& FitToContent(Object& layout) {
  layout.Require<UiLayout>().fitsContent = true;
  return layout;
}

struct Menu {
  const Map& map;
  const Data& names;
  AtivarGPS& hook;
  Object& dialog;
  Object& list;

  // The section bears the name, so hiding it takes its caption and all its entries away.
  void AddSection(std::string name, std::string caption, std::span<const Listing> listings) const {
    Object& section = FitToContent(AddColumn(list, std::move(name), Tall(0), 6));
    AddLabel(section, "Caption", std::move(caption), Tall(32), LabelStyle::Value).size = 22;
    Object& grid = FitToContent(AddGrid(section, "Entries", Tall(0), 3, 60, 8));
    for (const Listing& listing : listings) {
      for (const Site& site : map.sites) {
        if (site.kind == listing.kind) AddSite(grid, site, listing);
      }
    }
  }

  void AddSite(Object& grid, const Site& site, const Listing& listing) const {
    Object& marker = *grid.scene().Find("Site" + site.id);
    AddMapLandmark(*hook.gps, marker, {listing.icon, listing.color});
    Button& entry = AddEntry(grid, "GPSMenu" + names.Get(site.id, site.id), map, site, listing);
    entry.onClick.Add(Calls(hook, &AtivarGPS::LigarGPS, Ref(marker)));
    entry.onClick.Add(Hides(dialog));
  }
};

}  // namespace

Object& AddGpsMenu(Object& canvas, GPS& gps, const Map& map, const Data& names) {
  AtivarGPS& hook = canvas.Add<AtivarGPS>();
  hook.player = gps.playerReal;
  hook.gps = gps;
  const Dialog dialog = AddDialog(canvas, "MenuGPS", "Para onde vamos?", {920, 660}, "navigation");
  const Menu menu{map, names, hook, dialog.root, AddScrollList(dialog.body, "Destinos")};
  menu.AddSection("TextoEmpresas", "Empresas", kCompanies);
  menu.AddSection("TextoPostos", "Postos e serviços", kServices);
  AddLabel(dialog.body, "NotaGPS", "Durante um frete, o GPS leva você ao destino da carga.",
           Tall(24), LabelStyle::Note, Corner::Centre);
  return dialog.root;
}

}  // namespace boleia::navigation
