// The tuned side of the scenery, from data/scenery.toml.
#pragma once

#include <map>
#include <string>

#include "art/scenery/landmarks.h"
#include "art/scenery/vegetation.h"

namespace boleia {
class Data;
}

namespace boleia::scenery {

struct TownLook {
  std::vector<House> houses;
  std::vector<Color> walls;
  std::vector<Color> accents;
  std::vector<Plant> trees;
  Church church = Church::Chapel;
  Landmark landmark = Landmark::Obelisk;
  float shops = 0;  // shares of the lots
  float built = 1;
  bool lanterns = false;  // in place of street lamps
  bool bunting = false;
};

struct Brand {
  std::string text;
  std::string slogan;
  std::string icon;
  Color color;

  Legend ToLegend() const { return {text, icon, color}; }
};

struct Looks {
  std::vector<TownLook> towns;  // by TownStyle
  std::vector<Brand> shops;
  std::vector<Brand> billboards;
  std::vector<Color> firms;
  std::map<std::string, Color> liveries;  // by site, for those that have their own

  explicit Looks(const Data& file);
};

}  // namespace boleia::scenery
