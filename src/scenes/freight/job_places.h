// The places of any freight board: companies with their boards and offers, and destinations with
// their pay buttons. All start idle, and no button is bound to the board.
#pragma once

#include "map/places.h"
#include "scenes/freight/job_screen.h"
#include "scenes/ui/forms.h"

namespace boleia {

class ExemploGPS;
class OffCanvas;

struct CompanyNames {
  std::string zone, prompt, openButton, board, marker;
};

struct CompanyPlace {
  const Site& site;
  OffCanvas& zone;  // its Canvas1 is the prompt
  Button& open;
  Dialog board;
  Object& marker;
};
// Adds the zone and the marker to the board's lists.
CompanyPlace AddCompany(const JobScreen& screen, const Site& site, const CompanyNames& names);

struct DestinationNames {
  std::string request, marker, zone, canvas;
};

struct DestinationPlace {
  const Site& site;
  ExemploGPS& request;
  Object& marker;
  OffCanvas& zone;
  Object& canvas;
};
DestinationPlace AddDestination(const JobScreen& screen, const Site& site,
                                const DestinationNames& names);

struct Offer {
  std::string button;
  std::string cargo, icon;  // "Verduras", "carrot"
  float reais = 0;
};
// A card on the company's board. Pressing it also puts the job on the job line.
Button& AddOffer(const JobScreen& screen, const CompanyPlace& from, const DestinationPlace& to,
                 const Offer& offer);

// Starts hidden. Those that are shown stack up.
Button& AddPayButton(const DestinationPlace& place, std::string name, std::string caption,
                     std::string icon = "cash-multiple", ButtonStyle style = ButtonStyle::Primary);

}  // namespace boleia
