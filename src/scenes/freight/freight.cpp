/*
 * Gives the truck the job board that its fleet entry asks for. AddFreight creates the board with
 * its route table, and BoardBuilder then makes the objects that the table names and hands them to
 * the board. Cargo models or trailers are added last. Captions, icons and sites come from
 * freight.toml, while the routes come from cargo_freight.toml. A truck with the remaining kind of
 * board goes to AddTrailerFreight instead.
 */
#include "scenes/freight/freight.h"

#include <optional>

#include "art/vehicles/vehicle_model.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/platform/currency.h"
#include "freight/cargo_board.h"
#include "gps/requests.h"
#include "map/map.h"
#include "road/prompt_zone.h"
#include "scenes/freight/cargo_routes.h"
#include "scenes/freight/job_places.h"
#include "scenes/freight/loads.h"
#include "scenes/freight/trailer_freight.h"
#include "scenes/vehicles/fleet.h"

namespace boleia {
namespace {

// Searches hidden objects as well, and throws with the missing name, so a caller never has to test
// for null.
Object& Named(const Scene& scene, const std::string& name) {
  if (Object* found = scene.Find(name, Search::IncludeInactive)) return *found;
  throw SceneError("the freight board needs an object named '" + name + "'");
}

// Makes the objects that a board's table names, all but its loads.
class BoardBuilder {
 public:
  // A truck with nothing behind it is loaded where it can drive straight out of the yard.
  BoardBuilder(CargoBoard& board, const Vehicle& truck, bool alone)
      : board_(board),
        reach_(alone ? std::optional(Reach(*truck.body.model)) : std::nullopt),
        scene_(truck.root->scene()),
        data_(scene_.engine().LoadData("freight.toml")),
        screen_(AddJobScreen(board, truck)),
        money_(scene_.Add("DinheiroKombi").Add<DinheiroKombi>()) {}

  // Companies and destinations come before the routes, which look both up by zone. "MoneyUI" and
  // the entries of `gpsMenu` are found by name, so they must exist by the time they are looked up.
  void Build() {
    const RouteTable& table = board_.table;
    money_.MoneyUI = Named(scene_, "MoneyUI").Require<Text>();
    for (const CompanyRow& row : table.companies) Add(row);
    for (const DestinationRow& row : table.destinations) Add(row);
    for (const RouteRow& row : table.routes) Add(row);
    for (const PopupRow& row : table.popups) Add(row);
    for (const std::string& name : table.gpsMenu) board_.gpsMenu.push_back(Named(scene_, name));
  }

 private:
  // Goes from zone to place in two steps: freight.toml gives the site's name for the zone, and the
  // map finds the site by that name.
  const Site& SiteOf(const std::string& zone) const {
    return scene_.engine().Shared<Map>().FindSite(data_["sites"].Get<std::string>(zone));
  }

  void Add(const CompanyRow& row) {
    const CompanyPlace place = AddCompany(
        screen_, SiteOf(row.zone), {row.zone, row.prompt, row.openButton, row.board, row.marker});
    // `x` is the reach ahead and `y` the reach behind, both positive: a body from -6 to 3 along z
    // gives 3 and 6. Without a reach the plain spawn pose is used.
    const Pose bay = reach_ ? place.site.BayFacing(row.yaw, reach_->x, reach_->y)
                            : place.site.SpawnFacing(row.yaw);
    board_.Fill(*place.zone.Canvas1, place.open.object(), place.board.root,
                scene_.Add(row.spawn, bay.position, bay.rotation));
    place.board.close.onClick.Add(Calls(board_, &CargoBoard::Fecha, row));
    companies_.emplace(row.zone, place);
  }

  void Add(const DestinationRow& row) {
    const DestinationPlace place =
        AddDestination(screen_, SiteOf(row.zone), {row.request, row.marker, row.zone, row.canvas});
    board_.Fill(place.request.object(), place.marker, place.zone.object(), place.canvas);
    destinations_.emplace(row.zone, place);
  }

  // `at` throws if the company or the destination hasn't been added yet. The one payout feeds the
  // offer, the button's label and, for a route without a `moneyField`, the payment itself, so they
  // agree.
  void Add(const RouteRow& row) {
    const DestinationPlace& destination = destinations_.at(row.destination);
    const DinheiroKombi::Payout payout = board_.table.PayoutOf(row);
    const Data cargo = data_["cargo"][row.cargoButton];
    const Offer offer{row.cargoButton, cargo.Get<std::string>("caption"),
                      cargo.Get<std::string>("icon"), static_cast<float>(payout)};
    Button& accept = AddOffer(screen_, companies_.at(row.company), destination, offer);
    Button& pay =
        AddPayButton(destination, row.payButton, "Entregar · " + FormatReais(offer.reais));
    // Starts hidden when the route is marked as showing it, which is the default, and visible from
    // the start otherwise.
    pay.object().SetActive(!row.showsPayButton);
    board_.Fill(accept.object(), pay.object());
    // Without a `moneyField` the button is bound to the payout. With one, it is put in that named
    // slot of the money object, and no amount is passed along.
    if (row.moneyField.empty()) {
      money_.Bind(pay, payout);
    } else {
      money_.PayButtonNamed(row.moneyField).button = pay;
    }
  }

  void Add(const PopupRow& row) {
    Object& popup = AddPayText(screen_, row.name, "+ " + FormatReais(row.payout)).object();
    popup.SetActive(false);
    board_.Fill(popup);
    // Keeps the order of `table.popups`, so the same index fits both lists.
    board_.payPopups.push_back(popup);
  }

  // How far the body reaches ahead of the truck's origin, and behind it.
  static Vec2 Reach(const VehicleModel& model) { return {model.bounds.max.z, -model.bounds.min.z}; }

  // Members are initialised in the order declared here. `data_` and `money_` are made through
  // `scene_`, so it has to stay ahead of them.
  CargoBoard& board_;
  std::optional<Vec2> reach_;
  Scene& scene_;
  Data data_;
  JobScreen screen_;
  DinheiroKombi& money_;
  std::map<std::string, CompanyPlace> companies_;  // these two by zone
  std::map<std::string, DestinationPlace> destinations_;
};

// Passes true for `alone`, so the loading bay allows for the truck's own length.
JobBoard& AddRigidBoard(CargoBoard& board, const Vehicle& truck, const std::string& modelName) {
  BoardBuilder(board, truck, true).Build();
  AddCargoModels(board, truck, modelName);
  return board;
}

// Passes false, as this truck pulls a trailer and uses the plain spawn pose. The three figures at
// the end come from the "Backup" section of freight.toml.
JobBoard& AddHeavyBoard(Backup& board, const Vehicle& truck) {
  BoardBuilder(board, truck, false).Build();
  AddTrailers(board, truck);
  const Data loaded = board.engine().LoadData("freight.toml")["Backup"];
  board.MassVeh = loaded.Get<float>("MassVeh");
  board.EngineVeh = loaded.Get<float>("EngineVeh");
  board.SpeedEngVeh = loaded.Get<float>("SpeedEngVeh");
  return board;
}

}  // namespace

JobBoard& AddFreight(const Vehicle& truck, const FleetVehicle& chosen) {
  Scene& scene = truck.root->scene();
  // Reading waits until a case calls this, so a truck with a `FretesCarreta` board never opens the
  // file. The other cases check all of it and keep one table.
  const auto routes = [&] {
    return ReadCargoRoutes(scene.engine().LoadData("cargo_freight.toml"));
  };
  switch (chosen.board) {
    case FreightBoard::Fretes:
      // The board must get its routes on creation, because the builder reads `board.table`.
      return AddRigidBoard(scene.Add("Fretes").Add<Fretes>(routes().rigid), truck, chosen.kind);
    case FreightBoard::Fretes1313:
      return AddRigidBoard(scene.Add("Fretes1313").Add<Fretes1313>(routes().classic), truck,
                           chosen.kind);
    case FreightBoard::Backup:
      return AddHeavyBoard(scene.Add("Backup").Add<Backup>(routes().extended), truck);
    case FreightBoard::FretesCarreta:
      break;
  }
  return AddTrailerFreight(truck);
}

}  // namespace boleia
