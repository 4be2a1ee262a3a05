// The list of places that the guidance can lead to, and their icons on the minimap.
#include <map>
#include <span>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "scenes/navigation/pieces.h"
#include "scenes/ui/forms.h"

namespace boleia::navigation {
namespace {

constexpr Color kCompany = Color::Hex(0x2F7FD6), kCountry = Color::Hex(0x3E9B55);
constexpr Color kCustomer = Color::Hex(0x667386), kFuel = Color::Hex(0xDB4437);
constexpr Color kService = Color::Hex(0x8E5BD0);

// One row ties a kind of site to its look. The menu entry and the landmark on the minimap both
// read it, so a change of icon or colour shows in both.
struct Listing {
  SiteKind kind;
  const char* icon;
  Color color;
};

// Both in the order of the menu. Every site has its landmark, but of the companies only those that
// give freight are listed: customers are reached by a freight's own guidance.
using enum SiteKind;
constexpr Listing kServices[] = {
    {FuelStation, "gas-station", kFuel}, {Garage, "home-variant", kService},
    {Workshop, "wrench", kService},      {TruckWash, "car-wash", kService},
    {TrailerYard, "truck", kService},    {FerryDock, "ferry", kService}};
// The first row is also what ListingOf falls back on, so moving another row to the top changes how
// a site of an unlisted kind looks.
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
  // A negative index means that the site is in no town.
  if (site.town >= 0) return map.towns[site.town].name;
  // The driveway is a road too, and it starts at a junction. The first arm there whose road serves
  // no site gives the name, so other driveways at the same junction are passed over.
  for (const Junction::Arm& arm : map.junctions[map.roads[site.driveway].from].arms) {
    if (map.roads[arm.road].site < 0) return map.roads[arm.road].name;
  }
  // Reached when each arm at the junction serves a site; the entry then has an empty address.
  return {};
}

// Builds the look and returns a button that does nothing yet; AddSiteEntry gives it its handlers.
// The disc spans 10 to 50 units from the left, and the texts begin at 60 to clear it.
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

// The sections and their grids are made with a height of 0 and gain entries later, so the layout
// has to take its size from what it holds.
Object& FitToContent(Object& layout) {
  layout.Require<UiLayout>().fitsContent = true;
  return layout;
}

// Searches the companies' table alone, by kind: a Ranch gets the cow in the country colour. A kind
// that is not there gets the depot's row, so the result can be used without a check.
const Listing& ListingOf(const Site& site) {
  const auto found = std::ranges::find(kCompanies, site.kind, &Listing::kind);
  return found == std::end(kCompanies) ? kCompanies[0] : *found;
}

// What it takes to list a company once its board is built, which is after the menu.
class CompanyEntries final : public Component {
 public:
  // AddGpsMenu fills these in while it has the parts at hand; ListCompany finds the component by
  // its type and reads them.
  Ref<AtivarGPS> hook;
  Ref<Object> dialog, grid;
  // Holds a name for each site of the map, company or not, so that a lookup by the id of any of
  // them succeeds.
  std::map<std::string, std::string> names;  // of the entries, by site
};

// Serves the services while the menu is built and the companies when they are listed later. The
// site's marker is looked up by name and dereferenced at once, so it must be in the scene before
// the entry is made.
Button& AddSiteEntry(Object& grid, const std::string& name, AtivarGPS& hook, Object& dialog,
                     const Site& site, const Listing& listing) {
  const Map& map = grid.scene().engine().Shared<Map>();
  Button& entry = AddEntry(grid, name, map, site, listing);
  entry.onClick.Add(Calls(hook, &AtivarGPS::LigarGPS, Ref(*grid.scene().Find("Site" + site.id))));
  entry.onClick.Add(Hides(dialog));
  return entry;
}

// Carries what the steps of building the menu share. It holds references and lives only as long as
// AddGpsMenu runs; what is needed afterwards goes into CompanyEntries.
struct Menu {
  const Map& map;
  const Data& names;
  AtivarGPS& hook;
  Object& dialog;
  Object& list;

  // The section bears the name, so hiding it takes its caption and all its entries away.
  Object& AddSection(std::string name, std::string caption) const {
    Object& section = FitToContent(AddColumn(list, std::move(name), Tall(0), 6));
    AddLabel(section, "Caption", std::move(caption), Tall(32), LabelStyle::Value).size = 22;
    // The grid is returned and not the section, because the entries must go beside each other
    // under the caption.
    return FitToContent(AddGrid(section, "Entries", Tall(0), 3, 60, 8));
  }

  // Without a grid the sites get their landmarks but no entries. That is how the companies begin:
  // on the minimap from the start, in the menu once ListCompany is called.
  void AddLandmarks(std::span<const Listing> listings, Object* grid = nullptr) const {
    // The table is the outer loop, so entries come out grouped by kind in its order: first the
    // fuel stations, then the garages, however the map orders its sites.
    for (const Listing& listing : listings) {
      for (const Site& site : map.sites) {
        if (site.kind != listing.kind) continue;
        AddMapLandmark(*hook.gps, *list.scene().Find("Site" + site.id),
                       {listing.icon, listing.color});
        if (grid) AddSiteEntry(*grid, EntryName(site), hook, dialog, site, listing);
      }
    }
  }

  // A site that the data do not name goes by its id. ListCompany recognises an entry by this name,
  // so two companies with the same one would count as one.
  std::string EntryName(const Site& site) const { return "GPSMenu" + names.Get(site.id, site.id); }
};

}  // namespace

Object& AddGpsMenu(Object& canvas, GPS& gps, const Map& map, const Data& names) {
  AtivarGPS& hook = canvas.Add<AtivarGPS>();
  hook.player = gps.playerReal;
  hook.gps = gps;
  const Dialog dialog = AddDialog(canvas, "MenuGPS", "Para onde vamos?", {920, 660}, "navigation");
  const Menu menu{map, names, hook, dialog.root, AddScrollList(dialog.body, "Destinos")};
  // On the canvas beside the hook, not in the dialog, so that hiding the dialog does not switch it
  // off.
  auto& companies = canvas.Add<CompanyEntries>();
  companies.hook = hook;
  companies.dialog = dialog.root;
  companies.grid = menu.AddSection("TextoEmpresas", "Empresas");
  // Worked out now because the name data are not passed to ListCompany.
  for (const Site& site : map.sites) companies.names[site.id] = menu.EntryName(site);
  menu.AddLandmarks(kCompanies);
  // The section is made here, after that of the companies, and so follows it in the list.
  menu.AddLandmarks(kServices, &menu.AddSection("TextoPostos", "Postos e serviços"));
  AddLabel(dialog.body, "NotaGPS", "Durante um frete, o GPS leva você ao destino da carga.",
           Tall(24), LabelStyle::Note, Corner::Centre);
  return dialog.root;
}

}  // namespace boleia::navigation

namespace boleia {

void ListCompany(Scene& scene, const Site& site) {
  // The menu is normally hidden when a company is listed, hence the search among inactive objects.
  // A scene without a GPS menu has no such component, and the call then does nothing.
  navigation::CompanyEntries* companies =
      scene.Find<navigation::CompanyEntries>(Search::IncludeInactive);
  if (!companies) return;
  // Throws std::out_of_range for a site that was not on the map when the menu was built.
  const std::string& name = companies->names.at(site.id);
  Object& grid = *companies->grid;
  // The grid's children are themselves the record of what is listed, so calling again for the same
  // site adds nothing.
  const auto listed = [&](const Object* entry) { return entry->name == name; };
  if (std::ranges::any_of(grid.Children(), listed)) return;
  navigation::AddSiteEntry(grid, name, *companies->hook, *companies->dialog, site,
                           navigation::ListingOf(site));
}

}  // namespace boleia
