// How the other two boards' tables differ from the rigid trucks'.
#include "freight/routes.h"

namespace boleia {
namespace {

// One route's differences from a base table. `route` counts from 1, as RouteTable::Route does. A
// list left out of a row's braces is empty, which adds no buttons but, for `load`, would leave the
// route carrying nothing.
struct Change {
  int route;
  Names load;
  Names alsoHiddenOnAccept;
};

// T is deduced from `to` alone, so a braced list can be passed as `more`. The two must be
// different vectors, since insert may not read from the vector it is growing.
template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Works on its own copy of the table. A number without a row, 0 included, makes `at` throw
// std::out_of_range.
RouteTable Changed(RouteTable table, const std::vector<Change>& changes) {
  for (const Change& change : changes) {
    RouteRow& route = table.Route(change.route);
    // The load is replaced but the hidden buttons are added to. With the change for route 9 in
    // OnTrailers, the route carries CarretaCaçamba alone and hides PagaConcreto3200 on top of what
    // its row already hid.
    route.load = change.load;
    Append(route.hiddenOnAccept, change.alsoHiddenOnAccept);
  }
  return table;
}

// The routes that are not listed go in the box trailer.
std::vector<Change> OnTrailers() {
  // Routes 8 and 11 to 14 are the gaps, and keep the CarretaBau that ExtendedRoutes gives
  // beforehand. Routes 4, 7, 10 and 20 use that trailer too but need a row for their extra
  // buttons, and must repeat the load because Changed overwrites it.
  return {
      {1, {"CarretaGranel"}},
      {2, {"CarretaBau", "Refrigeração"}, {"PagaCarne2800", "PagaProdutosQuimicos4200"}},
      {3, {"CarretaGranel"}},
      {4, {"CarretaBau"}, {"PagaQuerosene2800"}},
      {5, {"CarretaBau", "Refrigeração"}},
      {6, {"CarretaBau", "Refrigeração"}},
      {7, {"CarretaBau"}, {"PagaCarne2800", "PagaProdutosQuimicos4200"}},
      {9, {"CarretaCaçamba"}, {"PagaConcreto3200"}},
      {10, {"CarretaBau"}, {"PagaGraos4200", "PagaQuerosene2800"}},
      {15, {"CarretaGranel"}, {"PagaQuerosene2800"}},
      {16, {"CarretaBau", "Refrigeração"}, {"PagaProdutosQuimicos4200"}},
      {17, {"CarretaBau", "Refrigeração"}},
      {18, {"CarretaMadeira"}, {"Paga4600BrLogs"}},
      {19, {"CarretaGranel"}},
      {20, {"CarretaBau"}, {"PagaConcreto3200"}},
  };
}

// Routes find these rows by `zone`: 21 to 23 name EmpRefinaria and 24 to 26 name EmpDeltTrans. The
// spelling must match exactly, and it differs from field to field.
std::vector<CompanyRow> HeavyCompanies() {
  return {
      {.handler = "AbreRefinaria",
       .openButton = "ActRefinaria",
       .prompt = "Refinaria",
       .alsoHidden = {"MadeiraSãoJoão"},
       .zone = "EmpRefinaria",
       .board = "ViagemRefinaria",
       .marker = "DestRefinaria",
       .spawn = "SpawnRefinaria",
       .yaw = -37.5f},
      {.handler = "AbreDeltaTransportes",
       .openButton = "ActDeltTrans",
       .prompt = "DeltaTrans",
       .alsoHidden = {"MadeiraSãoJoão"},
       .zone = "EmpDeltTrans",
       .board = "ViagemDeltaTrans",
       .marker = "DestDeltaTrans",
       .spawn = "SpawnDeltaTransportes",
       .yaw = -181},
  };
}

// The strings go by position: request, marker, zone, canvas. Routes 21 and 23 end at these two
// zones; the other heavy routes name zones that must come with the rigid trucks' table, or
// DestinationOf throws.
std::vector<DestinationRow> HeavyDestinations() {
  return {
      {"GPSPostoVbk", "FimPostoVbk", "TriPostoVbk", "CanvasTerminaPostoVbk"},
      {"GPSDeltaTransportes", "FimDeltaTrans", "TriDeltaTrans", "CanvasTerminaDeltaTransportes"},
  };
}

// The numbers hold only while these rows follow exactly twenty others: Route(21) reads index 20. A
// row put in the middle renumbers those after it. Each `popup` must name a row that the rigid
// table brings, as no popups are added here.
std::vector<RouteRow> HeavyRoutes() {
  return {
      // 21
      {.company = "EmpRefinaria",
       .destination = "TriPostoVbk",
       .cargoButton = "Gasolina",
       .acceptHandler = "AceitouGasolinaPostoVbk",
       .load = {"CarretaGasolina"},
       .payButton = "PagaGasolina4200",
       .deliverHandler = "TerminouGasolinaPostoVbk",
       .popup = "RS4200"},
      // 22
      {.company = "EmpRefinaria",
       .destination = "TriEmpVbkMax",
       .cargoButton = "Querosene",
       .acceptHandler = "AceitouQuerosenePortoVbk",
       .load = {"CarretaGasolina"},
       .payButton = "PagaQuerosene2800",
       .hiddenOnAccept = {"PagaVbkMax4200", "PagaQuimicos2800", "PagaGraos4200"},
       .deliverHandler = "TerminouQuerosenePortoVbk",
       .alsoHiddenOnDelivery = {"PagaVbkMax4200", "PagaQuimicos2800", "PagaGraos4200"},
       .popup = "RS2800"},
      // 23
      {.company = "EmpRefinaria",
       .destination = "TriDeltaTrans",
       .cargoButton = "Asfalto",
       .acceptHandler = "AceitouAsfaltoDeltaTrans",
       .load = {"CarretaGranel"},
       .payButton = "PagaAsfalto3200",
       .deliverHandler = "TerminouAsfaltoDeltaTrans",
       .popup = "RS3200"},
      // 24
      {.company = "EmpDeltTrans",
       .destination = "TriObras",
       .cargoButton = "Concreto",
       .acceptHandler = "AceitouConcretoConstrução",
       .load = {"CarretaCebolao"},
       .payButton = "PagaConcreto3200",
       .hiddenOnAccept = {"PagaObras3200", "PagaMadeireira3600"},
       .deliverHandler = "TerminouConcretoConstrução",
       .popup = "RS3200"},
      // 25
      {.company = "EmpDeltTrans",
       .destination = "TriEmpVbkMax",
       .cargoButton = "ProdQuim",
       .acceptHandler = "AceitouProdutosQuimicosAlpha",
       .load = {"CarretaBau"},
       .payButton = "PagaProdutosQuimicos4200",
       .hiddenOnAccept = {"PagaVbkMax4200", "PagaQuimicos2800", "PagaGraos4200",
                          "PagaQuerosene2800"},
       .deliverHandler = "TerminouProdutosQuimicosAlpha",
       .popup = "RS4200"},
      // 26
      {.company = "EmpDeltTrans",
       .destination = "TriEmpBrLogis",
       .cargoButton = "Eletronics",
       .acceptHandler = "AceitouEletronicosBrLogistica",
       .load = {"CarretaBau"},
       .payButton = "Paga4600BrLogs",
       .hiddenOnAccept = {"PagaMadeireira2800"},
       .deliverHandler = "TerminouEletronicosBRLogistica",
       .popup = "RS4600"},
  };
}

}  // namespace

// Seven routes get another load; the rest, and every list of hidden buttons, stay as the rigid
// trucks have them.
RouteTable ClassicRoutes() {
  return Changed(RigidRoutes(), {
                                    {1, {"CargaCarroceria", "FrutasVerduras"}},
                                    {3, {"CargaCarroceria", "FrutasVerduras"}},
                                    {6, {"CargaCarroceria", "FrutasVerduras"}},
                                    {9, {"CargaCarroceria", "Obras"}},
                                    {12, {"CargaBau"}},
                                    {16, {"CargaBoiadeiro"}},
                                    {18, {"CargaBau"}},
                                });
}

RouteTable ExtendedRoutes() {
  RouteTable table = RigidRoutes();
  // This has to come before both later steps: after Changed it would wipe out the special
  // trailers, and after the heavy routes are appended it would turn route 21's CarretaGasolina
  // into a box trailer.
  for (RouteRow& route : table.routes) route.load = {"CarretaBau"};
  table = Changed(std::move(table), OnTrailers());
  Append(table.companies, HeavyCompanies());
  Append(table.destinations, HeavyDestinations());
  // Appending at the end leaves the numbers of the rigid routes as they were.
  Append(table.routes, HeavyRoutes());
  Append(table.gpsMenu, {"GPSMenuDeltaTransportes", "GPSMenuRefinaria"});
  return table;
}

}  // namespace boleia
