// The companies, destinations and routes of the boards that load the truck themselves. Rows hold
// the names of the board's fields, which are also those of the scene's objects.
#pragma once

#include <string>
#include <vector>

#include "state/money.h"

namespace boleia {

using Names = std::vector<std::string>;

struct CompanyRow {
  std::string handler, openButton;
  std::string prompt;  // the zone's canvas, which holds the open button
  Names alsoHidden;    // other companies' prompts
  std::string zone, board, marker, spawn;
  float yaw = 0;  // degrees, of a truck put at the spawn point
};

struct DestinationRow {
  std::string request, marker, zone, canvas;
};

struct RouteRow {
  // Accepting.
  std::string company;      // by its zone
  std::string destination;  // by its zone
  std::string cargoButton, acceptHandler;
  Names load;  // cargo models, or trailers
  std::string payButton;
  bool showsPayButton = true;  // or else leaves it as the scene has it
  Names hiddenOnAccept;        // pay buttons

  // Delivering.
  std::string deliverHandler;
  Names alsoUnloaded;
  Names alsoHiddenOnDelivery;  // pay buttons besides its own
  std::string popup;
  std::string moneyField;  // the pay button's in DinheiroKombi, if it has one
};

struct PopupRow {
  std::string name;
  DinheiroKombi::Payout payout;  // of every route that shows it
};

struct RouteTable {
  std::vector<CompanyRow> companies;
  std::vector<DestinationRow> destinations;
  std::vector<RouteRow> routes;
  std::vector<PopupRow> popups;
  Names gpsMenu;

  // By the number that the route goes by, from 1.
  RouteRow& Route(int number) { return routes.at(number - 1); }
  const CompanyRow& CompanyOf(const RouteRow& route) const;
  const DestinationRow& DestinationOf(const RouteRow& route) const;
  DinheiroKombi::Payout PayoutOf(const RouteRow& route) const;
};

}  // namespace boleia
