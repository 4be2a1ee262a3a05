/*
 * Builds the hauler's freight board from trailer_freight.toml: companies, destinations, the
 * trailers and the routes that join them. Accepting an offer hides the prompt, moves the truck to
 * the company's bay and starts the hitching of a trailer that waits behind it; the pay buttons at
 * the destination end that hitching. Names in the data tie the parts together, so each kind of
 * part is registered in a map before the routes look it up. Settings that nothing has read are
 * rejected at the end.
 */
#include "scenes/freight/trailer_freight.h"

#include <map>

#include "ads/ad_manager.h"
#include "cab/hitch.h"
#include "cab/visibility.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/currency.h"
#include "freight/trailer_board.h"
#include "map/map.h"
#include "scenes/freight/job_places.h"
#include "scenes/trailers/trailers.h"
#include "scenes/zones/zones.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

using Objects = std::vector<Ref<Object>>;
using Strings = std::vector<std::string>;

using TextPair = std::array<std::string, 2>;

// Fails at the data entry that holds the wrong name, where the map's own [] would quietly add an
// empty value. The reference stays good while more entries are added, as std::map doesn't move its
// elements.
template <class T>
T& Lookup(std::map<std::string, T>& known, const Data& name) {
  const auto found = known.find(name.As<std::string>());
  if (found == known.end()) name.Fail("nothing has this name");
  return found->second;
}

// The rule sits on the trailer, outside the object that it switches, so one trailer can carry
// several of them.
void ShowWith(Object& trailer, Object& shown, Objects anyOf, Objects noneOf = {}) {
  auto& rule = trailer.Add<ShownWith>();
  rule.shown = shown;
  rule.anyOf = std::move(anyOf);
  rule.noneOf = std::move(noneOf);
}

// Lives only while the board is being built. The handlers it binds hold the hitch, the placement
// and scene objects, never the builder, so keep it out of any new handler.
class TrailerBoardBuilder {
 public:
  // Members are set in the order of their declaration, and each leans on an earlier one: data and
  // board on the scene, the screen on the board.
  explicit TrailerBoardBuilder(const Vehicle& truck)
      : truck_(truck),
        scene_(truck.root->scene()),
        data_(scene_.engine().LoadData("trailer_freight.toml")),
        board_(scene_.Add("FretesCarreta").Add<FretesCarreta>()),
        screen_(AddJobScreen(board_, truck)) {}

  // The order matters. The truck's figures are noted before the hitch multiplies them and the
  // placement copies its mass; destinations bind to the hitch; routes need all the rest.
  // RejectUnread comes last, since before that a valid setting may just not have been read yet.
  JobBoard& Build() {
    NoteUnloadedTruck();
    AddPayNotice();
    hitch_ = &AddHitching(screen_, board_, data_["loaded"]);
    AddPlacement();
    AddTrailers();
    for (const Data& row : data_.Items("company")) AddCompanyOf(row);
    for (const Data& row : data_.Items("destination")) AddDestinationOf(row);
    for (const Data& row : data_.Items("route")) AddRoute(row);
    data_.RejectUnread();
    return board_;
  }

 private:
  // Spawn names the placement's spot for the truck, and trailerSpot is where this company's parked
  // trailers stand.
  struct Company {
    CompanyPlace place;
    std::string spawn;
    Pose trailerSpot;
  };
  // Holds an index because the board's vector may move its elements as destinations are added,
  // which would leave a reference dangling.
  struct Destination {
    DestinationPlace place;
    size_t index;
    std::map<std::string, FretesCarreta::PayPair> pairs;  // by the normal button
  };

  // The row's key is the id of its site on the map.
  const Site& SiteOf(const Data& row) const {
    return scene_.engine().Shared<Map>().FindSite(row.Key());
  }

  // Keeps the figures of the truck as it is with nothing hitched, so it must run before any job
  // changes them. Both board masses start from the same vehicle mass.
  void NoteUnloadedTruck() {
    const ZorvVehicleController& truck = *truck_.controller;
    board_.MainControl = scene_.Find<ZorvSceneController>();
    board_.SpeedEngVehFimFrete = truck._vehicleTorque.speedEngineTorque;
    board_.EngineVehFimFrete = truck._vehicleTorque.engineTorque;
    board_.MassVehFimFrete = board_.MassVehZorvFimFrete = truck._vehicleSettings.vehicleMass;
    board_.Sensibilidade = board_.MainControl->sensitivityOfMobileControls.speedMobileVolant;
    board_.SensibilidadeSetas =
        board_.MainControl->sensitivityOfMobileControls.speedButtonDirection;
  }

  void AddPayNotice() {
    board_.ManagerAds = scene_.Find<AdManager>();
    board_.ValorFrete = AddPayText(screen_, "ValorFrete", "");
    // AddPayText puts the amount straight on the card, so its parent is the card that takes the
    // trip count as well.
    Object& card = *board_.ValorFrete->object().Parent();
    AddIcon(card, "Viagens", "truck-delivery", At(Corner::BottomRight, {58, 11}, Vec2(22)),
            Theme::kMuted);
    board_.QtdViagens = AddLabel(card, "QtdViagens", "", At(Corner::BottomRight, {8, 10}, {44, 24}),
                                 LabelStyle::Note);
  }

  // Placement and board share the loading notice and its time, so the truck's jump and the notice
  // go together.
  void AddPlacement() {
    placement_ = &board_.object().Add<Adapt_Truck>();
    placement_->Caminhao = truck_.root;
    placement_->Carregamento = board_.AguardarCarregamento;
    placement_->Controlador = truck_.controller;
    placement_->ControladorScena = board_.MainControl;
    // Until it is hitched, the tractor weighs no more than before.
    placement_->PesoVeiculo = board_.MassVehZorvFimFrete;
    placement_->TempoCarregamento = board_.TempoCarregamento;
  }

  void AddTrailers() {
    // A switch is an empty object under the board. Nothing of it is seen; whether it is active
    // tells the rules made in Dress which cargo is on.
    const auto addSwitch = [&](const std::string& name) -> Ref<Object> {
      Object& cargo = board_.object().AddChild(name);
      cargo.SetActive(false);
      return cargo_[name] = cargo;
    };
    for (const std::string& name : data_["cargo"].Get<Strings>("models"))
      models_.push_back(addSwitch(name));
    // Kept out of models_, so chilling alone doesn't bring up a trailer's load. It has to exist
    // before the loop below, as Dress looks it up.
    board_.hitchedTrailers.push_back(addSwitch("Refrigeração"));
    for (const Data& row : data_.Items("trailers")) {
      const std::string kind = row.As<std::string>();
      board_.hitchedTrailers.push_back(hitched_[row.Key()] =
                                           Dress(AddHitchedTrailer(truck_, kind, row.Key()), kind));
    }
  }

  // Makes a trailer's looks follow the cargo.
  Object& Dress(const Trailer& trailer, const std::string& kind) {
    Object& root = *trailer.root;
    // Any cargo model that is on shows the load, whatever the kind of trailer.
    ShowWith(root, *trailer.load, models_);
    // Only the box changes its bodywork with the cargo. The names looked up below must be among
    // the cargo models in the data, or at() throws.
    if (kind != "box") return root;
    const Ref<Object> cold = cargo_.at("Refrigeração"), produce = cargo_.at("FrutasVerduras");
    Object& reefer = AddBodywork(trailer, "reefer");
    ShowWith(root, reefer, {cold});
    ShowWith(root, *reefer.Find("Load"), {cargo_.at("Refrigerador")});
    // One bodywork shows at a time. With the chilled switch on it is the reefer, even if produce
    // is on too; with produce alone it is the produce one; with neither it is the plain box.
    ShowWith(root, AddBodywork(trailer, "produce"), {produce}, {cold});
    ShowWith(root, *trailer.bodywork, {root}, {cold, produce});
    return root;
  }

  void AddCompanyOf(const Data& row) {
    const Site& site = SiteOf(row);
    const CompanyPlace place =
        AddCompany(screen_, site,
                   {row.Get<std::string>("zone"), "Canvas" + site.id, "Abre" + site.id,
                    row.Get<std::string>("board"), row.Get<std::string>("marker")});
    // The open button and the arrival component work on the same dialog, the root of this
    // company's board.
    place.open.onClick.Add(Shows(place.board.root));
    auto& arrival = place.zone.Canvas1->Add<OffersOnArrival>();
    arrival.board = board_;
    arrival.offers = place.board.root;

    const std::string spawn = row.Get("spawn", "Spawn" + site.id);
    // A row without a spawn gets a new spot named after the site, with the site's own yaw. A row
    // that names one uses the spot already there and keeps its yaw. The push comes before SpotOf,
    // since growing the list could move the spot referred to.
    if (!row.Has("spawn")) placement_->spots.push_back({spawn, EulerAngles(site.spawn.rotation).y});
    Adapt_Truck::Spot& spot = placement_->SpotOf(spawn);
    const Pose bay = site.SpawnFacing(spot.yaw);
    spot.position = bay.position;
    // The parked trailer goes behind the bay with a gap of 3 to 6, so a truck that has just
    // spawned has to back up to reach it.
    companies_.emplace(site.id,
                       Company{place, spawn, SpotBehind(truck_, bay, data_["gap"].Within(3, 6))});
  }

  void AddDestinationOf(const Data& row) {
    const DestinationPlace place =
        AddDestination(screen_, SiteOf(row),
                       {row.Get<std::string>("request"), row.Get<std::string>("marker"),
                        row.Get<std::string>("zone"), row.Get<std::string>("canvas")});
    // The size before the element is added is the index that the element will have.
    Destination built{place, board_.destinations.size()};
    auto& destination = board_.destinations.emplace_back(
        FretesCarreta::Destination{place.request, place.marker, place.zone, place.canvas});
    // The constants index both the pair in the data and the amounts: the normal pay comes first,
    // the doubled one second.
    for (const auto pay : {FretesCarreta::kNormal, FretesCarreta::kDoubled}) {
      destination.amounts[pay] = Pair(row["amounts"])[pay].As<float>();
    }
    destination.texts = Texts(row["texts"]);
    const bool alwaysShown = row.Get("alwaysShown", false);
    for (const Data& names : row.Items("buttons")) {
      const std::string normal = Pair(names)[0].As<std::string>();
      // Filed under the normal button's name, which is what a route gives as its "pay".
      const FretesCarreta::PayPair& pair = built.pairs[normal] = {
          AddPayButton(place, normal, "Entregar · " + FormatReais(destination.amounts[0])),
          AddPayButton(place, Pair(names)[1].As<std::string>(),
                       "Em dobro · " + FormatReais(destination.amounts[1]), "play-circle",
                       ButtonStyle::Secondary)};
      // Pairs that are always shown are left out of the list, so the board doesn't switch them
      // with the jobs.
      if (!alwaysShown) destination.switchedPairs.push_back(pair);
      for (const Ref<Button>& button : pair) {
        button->object().SetActive(alwaysShown);
        // A driver may get here without ever having taken the trailer.
        button->onClick.Add(Calls(*hitch_, &PosCarreta::EndHitching));
      }
    }
    destinations_.emplace(row.Key(), std::move(built));
  }

  // Fails at the data entry itself when it has more or fewer than two items, so callers can index
  // 0 and 1 freely.
  static std::vector<Data> Pair(const Data& data) {
    std::vector<Data> items = data.Items();
    if (items.size() != 2) data.Fail("expected two entries");
    return items;
  }

  static TextPair Texts(const Data& data) {
    const std::vector<Data> pair = Pair(data);
    return {pair[0].As<std::string>(), pair[1].As<std::string>()};
  }

  // Its zone begins just behind the kingpin, where a tractor's tail is when it is nearly home.
  Object& ParkedTrailer(const Data& route, const Pose& spot) {
    const std::string name = route.Get<std::string>("parked");
    // Routes that name the same parked trailer share it. The first of them settles its kind and
    // its spot.
    if (parked_.contains(name)) return *parked_[name];
    const auto kind = data_["trailers"].Get<std::string>(route.Get<std::string>("trailer"));
    Object& root = Dress(AddParkedTrailer(scene_, kind, name, spot), kind);
    root.SetActive(false);
    // Runs before the zone is added, so the tag goes on the trailer's parts and not on the zone.
    root.Visit([](Object& part) { part.tag = kHarmlessTag; });
    Object& zone = root.AddChild("Engate", {0, 0, -1.2f});
    // Two deep around -1.2, so it reaches from -0.2 to -2.2 along the trailer.
    zone.Add<BoxCollider>(Vec3(3.5f, 2.4f, 2)).SetTrigger(true);
    // Every parked trailer's zone brings up the one coupling button that AddHitching made.
    zone.Add<OffCanvas>().Canvas1 = hitch_->BotaoDesativa;
    hitch_->CarretaEstatica.push_back(root);
    return *(parked_[name] = root);
  }

  Objects CargoOf(const Data& row, std::string_view key) {
    Objects cargo;
    for (const Data& name : row.Items(key)) cargo.push_back(Lookup(cargo_, name));
    return cargo;
  }

  void AddRoute(const Data& row) {
    const Company& from = Lookup(companies_, row["from"]);
    Destination& to = Lookup(destinations_, row["to"]);
    // The card shows the destination's normal pay, so a route has no amount of its own to keep in
    // step.
    Button& accept =
        AddOffer(screen_, from.place, to.place,
                 {row.Key(), row.Get<std::string>("caption"), row.Get<std::string>("icon"),
                  board_.destinations[to.index].amounts[FretesCarreta::kNormal]});
    // First the prompt goes, then the truck is put in the bay, and then hitching begins from there
    // with the trailer that this route names.
    accept.onClick.Add(Hides(*from.place.zone.Canvas1));
    accept.onClick.Add(Calls(*placement_, &Adapt_Truck::Spawn, from.spawn));
    accept.onClick.Add(
        Calls(*hitch_, &PosCarreta::BeginHitching, Lookup(hitched_, row["trailer"])));
    // The handler name falls back to the route's key, and without deliverHandlers both names are
    // empty.
    board_.routes.push_back(
        {row.Get("acceptHandler", row.Key()),
         row.Has("deliverHandlers") ? Texts(row["deliverHandlers"]) : TextPair(), accept,
         from.place.board.root, ParkedTrailer(row, from.trailerSpot), CargoOf(row, "cargo"),
         CargoOf(row, "alsoUnloaded"), to.index, Lookup(to.pairs, row["pay"])});
  }

  const Vehicle& truck_;
  Scene& scene_;
  Data data_;
  FretesCarreta& board_;
  JobScreen screen_;
  // Null until Build has run AddHitching and AddPlacement; the steps after them use both pointers
  // unchecked.
  PosCarreta* hitch_ = nullptr;
  Adapt_Truck* placement_ = nullptr;
  Objects models_;
  // Cargo switches, trailers behind the truck and trailers waiting in yards, each by its name in
  // the data.
  std::map<std::string, Ref<Object>> cargo_, hitched_, parked_;
  std::map<std::string, Company> companies_;  // these two by site
  std::map<std::string, Destination> destinations_;
};

}  // namespace

// The builder is gone when this returns, while the board lives on in the scene.
JobBoard& AddTrailerFreight(const Vehicle& truck) { return TrailerBoardBuilder(truck).Build(); }

}  // namespace boleia
