/*
 * Follows the names in a route's row to the company, destination and payout they stand for, taking
 * the first match and throwing a SceneError that gives the name if there is none.
 */
#include "freight/routes.h"

#include <algorithm>

namespace boleia {
namespace {

template <class Row>
const Row& RowWith(const std::vector<Row>& rows, std::string Row::*field, const std::string& name) {
  // The result points into the table, so it lasts only until that list grows or the table goes.
  const auto found = std::ranges::find(rows, name, field);
  if (found == rows.end()) throw SceneError("the route table has no '" + name + "'");
  return *found;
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

}  // namespace boleia
