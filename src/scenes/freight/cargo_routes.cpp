/*
 * Turns the cargo freight file into the three route tables. Rigid builds the first from nothing;
 * Classic and Extended each start from a copy of it and change or add rows. Names that refer to
 * another row are checked while reading, and a wrong one fails at its own entry in the file. The
 * helpers count on Fail not returning, as they go on to use the result.
 */
#include "scenes/freight/cargo_routes.h"

#include <algorithm>

#include "engine/core/data.h"
#include "scenes/freight/loads.h"

namespace boleia {
namespace {

using enum DinheiroKombi::Payout;

// What a popup may pay.
constexpr std::pair<std::string_view, DinheiroKombi::Payout> kPayouts[] = {
    {"MercadoTia3200", MercadoTia3200},
    {"AlphaTransportes3600", AlphaTransportes3600},
    {"Restaurante1400", Restaurante1400},
    {"Restaurante1000", Restaurante1000},
    {"Hospital2800", Hospital2800},
    {"Porto4200", Porto4200},
    {"FazendaTarvelo4600", FazendaTarvelo4600}};

// The names are listed in the order of `kPayouts`, so the index of a match fits both:
// "Hospital2800" is at 4 in each.
DinheiroKombi::Payout PayoutOf(const Data& name) {
  std::vector<std::string_view> names;
  for (const auto& payout : kPayouts) names.push_back(payout.first);
  return kPayouts[name.IndexIn(names)].second;
}

// A missing key means an empty list, so the file only has to mention the exceptions.
Names NamesOr(const Data& row, std::string_view key) { return row.Get(key, Names()); }

// What a board's routes may load, and what is said of a name that it can't.
struct Loadable {
  // Decides whether a name can be loaded. It lets LoadsOf serve both cargo models and trailers.
  bool (*known)(std::string_view);
  std::string_view problem;
};
constexpr Loadable kCargo{IsCargoModel, "no cargo model has this name"};
constexpr Loadable kTrailer{IsTrailerLoad, "no trailer has this name"};

Names LoadsOf(const Data& names, const Loadable& loadable) {
  Names loads;
  for (const Data& name : names.Items()) {
    loads.push_back(name.As<std::string>());
    if (!loadable.known(loads.back())) name.Fail(loadable.problem);
  }
  return loads;
}

// The row's key in the file is the zone, and routes refer to the company by it.
CompanyRow CompanyOf(const Data& row) {
  return {.handler = row.Get("handler", std::string()),
          .openButton = row.Get<std::string>("openButton"),
          .prompt = row.Get<std::string>("prompt"),
          .alsoHidden = NamesOr(row, "alsoHidden"),
          .zone = row.Key(),
          .board = row.Get<std::string>("board"),
          .marker = row.Get<std::string>("marker"),
          .spawn = row.Get<std::string>("spawn"),
          .yaw = row.Get<float>("yaw")};
}

// Filled by position, and the fields are all text, so two swapped here would still compile.
DestinationRow DestinationOf(const Data& row) {
  return {row.Get<std::string>("request"), row.Get<std::string>("marker"), row.Key(),
          row.Get<std::string>("canvas")};
}

// The row's key is the cargo button, by which RouteNamed later finds the route. The handlers, the
// extra lists and `moneyField` may be left out and are then empty; `showsPayButton` is then true.
RouteRow RouteOf(const Data& row, const Loadable& loadable) {
  return {.company = row.Get<std::string>("company"),
          .destination = row.Get<std::string>("destination"),
          .cargoButton = row.Key(),
          .acceptHandler = row.Get("acceptHandler", std::string()),
          .load = LoadsOf(row["load"], loadable),
          .payButton = row.Get<std::string>("payButton"),
          .showsPayButton = row.Get("showsPayButton", true),
          .hiddenOnAccept = NamesOr(row, "hiddenOnAccept"),
          .deliverHandler = row.Get("deliverHandler", std::string()),
          .alsoUnloaded = NamesOr(row, "alsoUnloaded"),
          .alsoHiddenOnDelivery = NamesOr(row, "alsoHiddenOnDelivery"),
          .popup = row.Get<std::string>("popup"),
          .moneyField = row.Get("moneyField", std::string())};
}

// Checks that `name` matches the given field of some row, such as a route's company against the
// companies' zones.
template <class Row>
void Expect(const std::vector<Row>& rows, std::string Row::*field, const Data& name,
            std::string_view problem) {
  if (std::ranges::find(rows, name.As<std::string>(), field) == rows.end()) name.Fail(problem);
}

// Adds the companies, destinations, routes and large map's entries that `data` lists.
void Append(RouteTable& table, const Data& data, const Loadable& loadable) {
  // Companies and destinations go in before the routes, which are checked against them. The popups
  // must be in the table already. In a copied table the earlier rows count too, so a new route may
  // use an old company.
  for (const Data& row : data.Items("company")) table.companies.push_back(CompanyOf(row));
  for (const Data& row : data.Items("destination"))
    table.destinations.push_back(DestinationOf(row));
  for (const Data& row : data.Items("route")) {
    Expect(table.companies, &CompanyRow::zone, row["company"], "no company has this zone");
    Expect(table.destinations, &DestinationRow::zone, row["destination"],
           "no destination has this zone");
    Expect(table.popups, &PopupRow::name, row["popup"], "no popup has this name");
    table.routes.push_back(RouteOf(row, loadable));
  }
  for (const Data& name : data.Items("gpsMenu")) table.gpsMenu.push_back(name.As<std::string>());
}

// The reference points into `table.routes`, so use it before any route is added, which may move
// the rows.
RouteRow& RouteNamed(RouteTable& table, const Data& entry) {
  const auto found = std::ranges::find(table.routes, entry.Key(), &RouteRow::cargoButton);
  if (found == table.routes.end()) entry.Fail("no route has this cargo button");
  return *found;
}

RouteTable Rigid(const Data& file) {
  RouteTable table;
  // Comes before Append, because every route must name a popup that is in the table.
  for (const Data& row : file["popup"].Items()) table.popups.push_back({row.Key(), PayoutOf(row)});
  Append(table, file, kCargo);
  return table;
}

// Takes the table by value, so the caller's stays as it was. Only the routes listed under "loads"
// change, and the rest keep the rigid truck's load.
RouteTable Classic(RouteTable table, const Data& board) {
  for (const Data& entry : board.Items("loads")) {
    RouteNamed(table, entry).load = LoadsOf(entry, kCargo);
  }
  return table;
}

// The order matters. Every copied route first gets the common trailer load, then the listed ones
// get their own. Append comes last, or the first loop would overwrite the loads of the board's new
// routes.
RouteTable Extended(RouteTable table, const Data& board) {
  const Names trailer = LoadsOf(board["load"], kTrailer);
  for (RouteRow& route : table.routes) route.load = trailer;
  for (const Data& entry : board.Items("loads")) {
    RouteNamed(table, entry).load = LoadsOf(entry, kTrailer);
  }
  for (const Data& entry : board.Items("alsoHiddenOnAccept")) {
    Names& hidden = RouteNamed(table, entry).hiddenOnAccept;
    // Adds to what the copied route already hides, whereas the loads above are replaced.
    for (const Data& name : entry.Items()) hidden.push_back(name.As<std::string>());
  }
  Append(table, board, kTrailer);
  return table;
}

}  // namespace

CargoRoutes ReadCargoRoutes(const Data& file) {
  RouteTable rigid = Rigid(file);
  CargoRoutes routes{rigid, Classic(rigid, file["Fretes1313"]), Extended(rigid, file["Backup"])};
  // Only after all three tables are built, since the boards' own sections would otherwise count as
  // unread.
  file.RejectUnread();
  return routes;
}

}  // namespace boleia
