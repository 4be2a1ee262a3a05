/*
 * Runs freight jobs from a table whose rows name scene objects, looked up through Field. Clicks
 * lead from Abre, which opens a company's board, to Aceitou, which places the truck and shows load
 * and destination, and to Terminou, which puts them away. The companies closed by Abre stay closed
 * until Fecha or the end of the job. Backup adds the trailer's weight and closes the workshops.
 */
#include "freight/cargo_board.h"

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "gps/requests.h"
#include "road/prompt_zone.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr int kLoadedHaulerMass = 400'000;
constexpr TruckLoad kUnloadedHauler{
    .speedEngineTorque = 0.4f, .engineTorque = 0.5f, .vehicleMass = 130'000, .bodyMass = 130'000};

}  // namespace

void CargoBoard::OnFirstFrame() {
  for (const CompanyRow& company : table.companies) {
    // The handlers keep references to rows, which hold because the table is a const member of the
    // board. Their calls are virtual, so Backup's versions run.
    OnClick(company.openButton, [&company](CargoBoard& board) { board.Abre(company); });
  }
  for (const RouteRow& route : table.routes) {
    OnClick(route.cargoButton, [&route](CargoBoard& board) { board.Aceitou(route); });
    OnClick(route.payButton, [&route](CargoBoard& board) { board.Terminou(route); });
  }
  // The base reads the stored delivery count.
  JobBoard::OnFirstFrame();
}

void CargoBoard::Abre(const CompanyRow& company) {
  Show(company.alsoHidden, false);
  Field(company.prompt).SetActive(false);
  // No other company can be opened while this board is up.
  OpenCompanies(false);
  Field(company.board).SetActive(true);
  MuteEngine(true);
}

void CargoBoard::Fecha(const CompanyRow& company) {
  Field(company.board).SetActive(false);
  OpenCompanies(true);
  MuteEngine(false);
}

void CargoBoard::Aceitou(const RouteRow& route) {
  const CompanyRow& company = table.CompanyOf(route);
  Caminhão->object().SetPose({Field(company.spawn).Position(), Euler(0, company.yaw, 0)});
  Field(company.board).SetActive(false);
  Show(route.load, true);
  OpenDestination(table.DestinationOf(route), true);
  if (route.showsPayButton) Field(route.payButton).SetActive(true);
  Show(route.hiddenOnAccept, false);
  // The engine is still muted from Abre, and the loading wait that starts here unmutes it when it
  // ends.
  BeginJob();
}

void CargoBoard::Terminou(const RouteRow& route) {
  const DestinationRow& destination = table.DestinationOf(route);
  Show(route.load, false);
  Show(route.alsoUnloaded, false);
  OpenDestination(destination, false);
  Field(destination.canvas).SetActive(false);
  Field(route.popup).SetActive(true);
  if (route.showsPayButton) Field(route.payButton).SetActive(false);
  Show(route.alsoHiddenOnDelivery, false);
  EndJob();
}

Object& CargoBoard::Field(const std::string& name) const {
  const auto found = fields.find(name);
  // Names are resolved at the time of use, so a missing one surfaces when its row is first needed,
  // with the name in the message.
  if (found == fields.end()) throw SceneError("the field '" + name + "' is empty");
  return *found->second;
}

void CargoBoard::Show(const Names& names, bool shown) const {
  for (const std::string& name : names) Field(name).SetActive(shown);
}

void CargoBoard::OpenDestination(const DestinationRow& destination, bool open) const {
  Field(destination.request).Require<ExemploGPS>().SetEnabled(open);
  Field(destination.marker).SetActive(open);
  Field(destination.zone).Require<OffCanvas>().SetEnabled(open);
}

void CargoBoard::OnClick(const std::string& button, std::function<void(CargoBoard&)> handler) {
  Field(button).Require<Button>().onClick.Add([self = Ref(*this), handler] { handler(*self); });
}

void Backup::Aceitou(const RouteRow& route) {
  // The base goes first: it turns the truck to the company's yaw, which the trailer copies below.
  CargoBoard::Aceitou(route);
  // The fixed mass scales the controller's forces, while MassVeh goes to the rigid body.
  Apply({SpeedEngVeh, EngineVeh, kLoadedHaulerMass, MassVeh});
  OpenWorkshops(false);
  // The trailer is the first load name, so each route here needs at least one.
  Field(route.load.front()).SetRotation(Caminhão->object().Rotation());
}

void Backup::Terminou(const RouteRow& route) {
  CargoBoard::Terminou(route);
  // Writes fixed figures, not the ones the truck had before loading.
  Apply(kUnloadedHauler);
  OpenWorkshops(true);
}

}  // namespace boleia
