#include "freight/routes.h"

#include <algorithm>

namespace boleia {
namespace {

template <class Row>
const Row& RowWith(const std::vector<Row>& rows, std::string Row::*field, const std::string& name) {
  const auto found = std::ranges::find(rows, name, field);
  if (found == rows.end()) throw SceneError("the route table has no '" + name + "'");
  return *found;
}

std::vector<CompanyRow> Companies() {
  return {
      {.handler = "AbreFazendaTarvelo",
       .openButton = "ActFazTarvelo",
       .prompt = "FazendaTarvelo",
       .zone = "FazTarvelo",
       .board = "ViagemFzdTarvelo",
       .marker = "DestFzdTarvelo",
       .spawn = "SpawnFazendaTarvelo",
       .yaw = 87},
      {.handler = "AbreCargoTransportes",
       .openButton = "ActCargoTrans",
       .prompt = "CargoTransportes",
       .zone = "EmpCargTrans",
       .board = "ViagemCargTrans",
       .marker = "DestCargTrans",
       .spawn = "SpawnCargoTrans",
       .yaw = 118},
      {.handler = "AbreBRLogistica",
       .openButton = "ActBRLogistica",
       .prompt = "BrLogistica",
       .zone = "EmpBrLogis",
       .board = "ViagemBrLogis",
       .marker = "DestBrLogis",
       .spawn = "SpawnBRLogistica",
       .yaw = -396},
      {.handler = "AbreAlphaTransportes",
       .openButton = "ActAlphaTrans",
       .prompt = "AlphaTransportes",
       .zone = "EmpAlphaTrans",
       .board = "ViagemAlphaTrans",
       .marker = "DestAlphaTrans",
       .spawn = "SpawnAlphaTransportes",
       .yaw = 87},
      {.handler = "AbreVbkMax",
       .openButton = "ActVbkMax",
       .prompt = "VbkMax",
       .zone = "EmpVbkMax",
       .board = "ViagemVbkMax",
       .marker = "DestVbkMax",
       .spawn = "SpawnVbkMax",
       .yaw = 87},
      {.handler = "AbreFazendaVarno",
       .openButton = "ActFazVarno",
       .prompt = "FazendaVarno",
       .zone = "FazVarno",
       .board = "ViagemFzdVarno",
       .marker = "DestFzdVarno",
       .spawn = "SpawnFazendaRaiodeSol",
       .yaw = 43},
      {.handler = "AbreMadeireira",
       .openButton = "ActMadSJ",
       .prompt = "MadeiraSãoJoão",
       .alsoHidden = {"FazendaTarvelo"},
       .zone = "EmpMadeSãoJoão",
       .board = "ViagemMadeSãoJoão",
       .marker = "DestMadeSãoJoão",
       .spawn = "SpawnMadeireira",
       .yaw = -61},
  };
}

std::vector<DestinationRow> Destinations() {
  return {
      {"GPSMercadoTia", "FimMercadoTia", "TriMercadoTia", "CanvasTerminaMercadoTia"},
      {"GPSAlphaTrans", "FimAlphaTrans", "TriEmpAlphaTrans", "CanvasTerminaAlphaTrans"},
      {"GPSRestaurante", "FimRestaurante", "TriRestaurante", "CanvasTerminaRestaurante"},
      {"GPSVbkMax", "FimVbkMax", "TriEmpVbkMax", "CanvasTerminaVbkMax"},
      {"GPSHospital", "FimHospital", "TriHospital", "CanvasTerminaHospital"},
      {"GPSFzdVarno", "FimtFzdVarno", "TriFazVarno", "CanvasTerminaFzdVarno"},
      {"GPSObra", "FimObras", "TriObras", "CanvasTerminaObras"},
      {"GPSFzdTarvelo", "FimFzdTarvelo", "TriFazTarvelo", "CanvasTerminaFzdTarvelo"},
      {"GPSBorracharia", "FimBorracharia", "TriBorracharia", "CanvasTerminaBorracharia"},
      {"GPSCargTrans", "FimCargTrans", "TriEmpCargTrans", "CanvasTerminaCargTrans"},
      {"GPSBrLogis", "FimBrLogis", "TriEmpBrLogis", "CanvasTerminaBrLogis"},
  };
}

std::vector<PopupRow> Popups() {
  using enum DinheiroKombi::Payout;
  return {{"RS1000", Restaurante1000},   {"RS1400", Restaurante1400},      {"RS2800", Hospital2800},
          {"RS3200", MercadoTia3200},    {"RS3600", AlphaTransportes3600}, {"RS4200", Porto4200},
          {"RS4600", FazendaTarvelo4600}};
}

Names GpsMenu() {
  return {"GPSMenuAlphaTransportes", "GPSMenuBrLogistica",
          "GPSMenuCargoTransportes", "GPSMenuVbkMax",
          "GPSMenuFazendaTarvelo",   "GPSMenuFazendVarno",
          "GPSMenuMadeireira",       "GPSMenuPostUbrak",
          "GPSMenuPostoBR",          "GPSMenuPostoYelt",
          "GPSMenuPostoVbk",         "GPSMenuOficina",
          "TextoEmpresas",           "TextoPostos"};
}

std::vector<RouteRow> Routes() {
  return {
      // 1
      {.company = "FazTarvelo",
       .destination = "TriMercadoTia",
       .cargoButton = "VerduraMercadoTia",
       .acceptHandler = "AceitouVerdurasFazendaTarveloMercadoTia",
       .load = {"CargaCarroceria", "Verduras"},
       .payButton = "PagaMercadoTia3200",
       .hiddenOnAccept = {"PagaLeite3200"},
       .deliverHandler = "TerminouVerdurasFazendaTarveloMercadoTia",
       .popup = "RS3200",
       .moneyField = "PagarMercadoTia3200"},
      // 2
      {.company = "FazTarvelo",
       .destination = "TriEmpAlphaTrans",
       .cargoButton = "LeiteAlphaTransportes",
       .acceptHandler = "AceitouLeiteFazendaTarveloAlphaTransportes",
       .load = {"CargaBau", "Refrigeração"},
       .payButton = "PagaAlphaTransportes3600",
       .hiddenOnAccept = {"PagaEletronicos3600"},
       .deliverHandler = "TerminouLeiteFazendaTarveloAlphaTrans",
       .popup = "RS3600",
       .moneyField = "PagarAlphaTrans3600"},
      // 3
      {.company = "FazTarvelo",
       .destination = "TriRestaurante",
       .cargoButton = "FrutasRestaurante",
       .acceptHandler = "AceitouFrutasFazendaTarveloRestaurante",
       .load = {"CargaCarroceria", "Verduras"},
       .payButton = "PagaRestaurante1400",
       .hiddenOnAccept = {"PagaRestaurante1000"},
       .deliverHandler = "TerminouFrutasFazendaTarveloRestaurante",
       .popup = "RS1400",
       .moneyField = "PagarRestaurante1400"},
      // 4
      {.company = "EmpCargTrans",
       .destination = "TriEmpVbkMax",
       .cargoButton = "TvsPorto",
       .acceptHandler = "AceitouTVCargoPorto",
       .load = {"CargaBau"},
       .payButton = "PagaVbkMax4200",
       .hiddenOnAccept = {"PagaQuimicos2800", "PagaGraos4200"},
       .deliverHandler = "TerminouTVCargoTransPorto",
       .alsoUnloaded = {"Refrigeração"},
       .alsoHiddenOnDelivery = {"PagaQuimicos2800", "PagaGraos4200"},
       .popup = "RS4200",
       .moneyField = "PagarTvs4200"},
      // 5
      {.company = "EmpCargTrans",
       .destination = "TriHospital",
       .cargoButton = "VacinaHospital",
       .acceptHandler = "AceitouVacinaCargoHospital",
       .load = {"CargaBau", "Refrigeração"},
       .payButton = "PagaHospital2800",
       .showsPayButton = false,
       .deliverHandler = "TerminouVacinaCargoTransHospital",
       .popup = "RS2800",
       .moneyField = "PagarHospital2800"},
      // 6
      {.company = "EmpCargTrans",
       .destination = "TriRestaurante",
       .cargoButton = "BebidasRestaurante",
       .acceptHandler = "AceitouBebidasRestaurante",
       .load = {"CargaCarroceria", "Verduras"},
       .payButton = "PagaRestaurante1000",
       .hiddenOnAccept = {"PagaRestaurante1400"},
       .deliverHandler = "TerminouBebidasCargoTransRestaurante",
       .popup = "RS1000",
       .moneyField = "PagarRestaurante1000"},
      // 7
      {.company = "EmpBrLogis",
       .destination = "TriEmpAlphaTrans",
       .cargoButton = "Eletronicos",
       .acceptHandler = "AceitouEletronicosAlphaTrans",
       .load = {"CargaBau"},
       .payButton = "PagaEletronicos3600",
       .hiddenOnAccept = {"PagaAlphaTransportes3600"},
       .deliverHandler = "TerminouEletronicosAlphaTrans",
       .popup = "RS3600",
       .moneyField = "PagaEletronicos3600"},
      // 8
      {.company = "EmpBrLogis",
       .destination = "TriFazVarno",
       .cargoButton = "Ferramentas",
       .acceptHandler = "AceitouFerramentasRaioSol",
       .load = {"CargaBau"},
       .payButton = "PagaFzdVarno2800",
       .hiddenOnAccept = {"PagaMadeireira3200"},
       .deliverHandler = "TerminouFerramentasRaioSol",
       .alsoHiddenOnDelivery = {"PagaMadeireira3200"},
       .popup = "RS2800",
       .moneyField = "PagaFzdRaioSol"},
      // 9
      {.company = "EmpBrLogis",
       .destination = "TriObras",
       .cargoButton = "MateriaisConstrucao",
       .acceptHandler = "AceitouMateriaisObra",
       .load = {"CargaBau"},
       .payButton = "PagaObras3200",
       .hiddenOnAccept = {"PagaMadeireira3600"},
       .deliverHandler = "TerminouMateriaisObra",
       .alsoHiddenOnDelivery = {"PagaMadeireira3600"},
       .popup = "RS3200",
       .moneyField = "PagaObras3200"},
      // 10
      {.company = "EmpAlphaTrans",
       .destination = "TriEmpVbkMax",
       .cargoButton = "ProdutosQuimicos",
       .acceptHandler = "AceitouProdutosQuimicosPorto",
       .load = {"CargaBau"},
       .payButton = "PagaQuimicos2800",
       .hiddenOnAccept = {"PagaVbkMax4200"},
       .deliverHandler = "TerminouProdutosQuimPorto",
       .popup = "RS2800",
       .moneyField = "PagaProdutoQuimPorto2800"},
      // 11
      {.company = "EmpAlphaTrans",
       .destination = "TriFazTarvelo",
       .cargoButton = "PecaTrator",
       .acceptHandler = "AceitouPeçasTrator",
       .load = {"CargaBau"},
       .payButton = "PagaFzdTarvelo3600",
       .deliverHandler = "TerminouPecasTrator",
       .popup = "RS3600",
       .moneyField = "PagaPeçasFazendaTarvelo3600"},
      // 12
      {.company = "EmpAlphaTrans",
       .destination = "TriBorracharia",
       .cargoButton = "Pneus",
       .acceptHandler = "AceitouPneusBorracharia",
       .load = {"CargaCarroceria", "CargaPneus"},
       .payButton = "PagaBorracharia4200",
       .deliverHandler = "TerminouPneusBorracharia",
       .popup = "RS4200",
       .moneyField = "PagaPneusBorracharia4200"},
      // 13
      {.company = "EmpVbkMax",
       .destination = "TriFazTarvelo",
       .cargoButton = "Agrotoxicos",
       .acceptHandler = "AceitouAgrotoxicos",
       .load = {"CargaBau"},
       .payButton = "PagaFzdTarveloPorto4600",
       .hiddenOnAccept = {"PagaFzdTarvelo3600"},
       .deliverHandler = "TerminouAgrotoxicoFazenda",
       .alsoHiddenOnDelivery = {"PagaFzdTarvelo3600"},
       .popup = "RS4600",
       .moneyField = "PagaAgrotoxicoFzdTarvelo4600"},
      // 14
      {.company = "EmpVbkMax",
       .destination = "TriEmpCargTrans",
       .cargoButton = "EletronicosPorto",
       .acceptHandler = "AceitouEletronicosPorto",
       .load = {"CargaBau"},
       .payButton = "PagaEletronicosCargoTrans2800",
       .deliverHandler = "TerminouEletronicosPorto",
       .popup = "RS2800",
       .moneyField = "PagaEletronicosCargoTrans"},
      // 15
      {.company = "FazVarno",
       .destination = "TriEmpVbkMax",
       .cargoButton = "Graos",
       .acceptHandler = "AceitouGraosPortoQuonn",
       .load = {"CargaGranel"},
       .payButton = "PagaGraos4200",
       .hiddenOnAccept = {"PagaQuimicos2800", "PagaVbkMax4200"},
       .deliverHandler = "TerminouGraosPortoQuonn",
       .alsoHiddenOnDelivery = {"PagaQuimicos2800", "PagaVbkMax4200"},
       .popup = "RS4200",
       .moneyField = "PagaGraos4200"},
      // 16
      {.company = "FazVarno",
       .destination = "TriEmpAlphaTrans",
       .cargoButton = "Carne",
       .acceptHandler = "AceitouCarnesAlphaTrans",
       .load = {"CargaBau", "Refrigeração"},
       .payButton = "PagaCarne2800",
       .hiddenOnAccept = {"PagaEletronicos3600", "PagaAlphaTransportes3600"},
       .deliverHandler = "TerminouCarnesAlphaTrans",
       .alsoHiddenOnDelivery = {"PagaEletronicos3600", "PagaAlphaTransportes3600"},
       .popup = "RS2800",
       .moneyField = "PagaCarne2800"},
      // 17
      {.company = "FazVarno",
       .destination = "TriMercadoTia",
       .cargoButton = "Leite",
       .acceptHandler = "AceitouLeiteMercadoTia",
       .load = {"CargaBau", "Refrigeração"},
       .payButton = "PagaLeite3200",
       .hiddenOnAccept = {"PagaMercadoTia3200"},
       .deliverHandler = "TerminouLeiteMercadoTia",
       .alsoHiddenOnDelivery = {"PagaMercadoTia3200"},
       .popup = "RS3200",
       .moneyField = "PagaLeite3200"},
      // 18
      {.company = "EmpMadeSãoJoão",
       .destination = "TriEmpBrLogis",
       .cargoButton = "Tooras",
       .acceptHandler = "AceitouTorasBRLogistica",
       .load = {"CargaCarroceria", "Toras"},
       .payButton = "PagaMadeireira2800",
       .deliverHandler = "TerminouTorasBrLogistica",
       .popup = "RS2800",
       .moneyField = "PagaMadeireira2800"},
      // 19
      {.company = "EmpMadeSãoJoão",
       .destination = "TriFazVarno",
       .cargoButton = "Serragem",
       .acceptHandler = "AceitouSerragemRdeSol",
       .load = {"CargaGranel"},
       .payButton = "PagaMadeireira3200",
       .hiddenOnAccept = {"PagaFzdVarno2800"},
       .deliverHandler = "TerminouSerragemRdeSol",
       .alsoHiddenOnDelivery = {"PagaFzdVarno2800"},
       .popup = "RS3200",
       .moneyField = "PagaMadeireira3200"},
      // 20
      {.company = "EmpMadeSãoJoão",
       .destination = "TriObras",
       .cargoButton = "Tabuas",
       .acceptHandler = "AceitouTabuasObra",
       .load = {"CargaBau"},
       .payButton = "PagaMadeireira3600",
       .hiddenOnAccept = {"PagaObras3200"},
       .deliverHandler = "TerminouTabuasObra",
       .alsoHiddenOnDelivery = {"PagaObras3200"},
       .popup = "RS3600",
       .moneyField = "PagaMadeireira3600"},
  };
}

}  // namespace

const CompanyRow& RouteTable::CompanyOf(const RouteRow& route) const {
  return RowWith(companies, &CompanyRow::zone, route.company);
}

const DestinationRow& RouteTable::DestinationOf(const RouteRow& route) const {
  return RowWith(destinations, &DestinationRow::zone, route.destination);
}

DinheiroKombi::Payout RouteTable::PayoutOf(const RouteRow& route) const {
  return RowWith(popups, &PopupRow::name, route.popup).payout;
}

RouteTable RigidRoutes() { return {Companies(), Destinations(), Routes(), Popups(), GpsMenu()}; }

}  // namespace boleia
