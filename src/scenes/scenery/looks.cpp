/*
 * Turns the scenery's data file into the Looks that the town, site, sign and roadside code picks
 * from. The constructor reads the brands and firm colours, then a TownLook for each listed style,
 * then the liveries. Lists go through OneOrMore, and a last check rejects keys that nothing has
 * read.
 */
#include "scenes/scenery/looks.h"

#include "engine/core/data.h"

namespace boleia::scenery {

static void Convert(const Data& data, House& house) {
  house = data.OneOf<House>(
      {"cottage", "colonial", "sobrado", "parapet", "brick", "cabin", "shed", "flats"});
}

static void Convert(const Data& data, Plant& tree) {
  tree = data.OneOf<Plant>({"broadleaf", "yellow-ipe", "pink-ipe", "flamboyant", "cerrado",
                            "eucalyptus", "araucaria", "royal-palm", "coconut-palm", "banana",
                            "cactus"});
}

static void Convert(const Data& data, Brand& brand) {
  // Only the slogan may be left out, and it is then empty.
  brand = {data.Get<std::string>("text"), data.Get<std::string>("slogan", ""),
           data.Get<std::string>("icon"), data.Get<Color>("color")};
}

namespace {

template <class T>
std::vector<T> OneOrMore(const Data& list) {
  // Users of these lists index them modulo their size or take front(), so an empty one has to be
  // stopped here.
  if (list.Items().empty()) list.Fail("expected one or more");
  return list.As<std::vector<T>>();
}

TownLook ReadTown(const Data& data) {
  return {
      .houses = OneOrMore<House>(data["houses"]),
      .walls = OneOrMore<Color>(data["walls"]),
      .accents = OneOrMore<Color>(data["accents"]),
      .trees = OneOrMore<Plant>(data["trees"]),
      .church = data["church"].OneOf<Church>({"chapel", "baroque", "spire", "modernist"}),
      .landmark = data["landmark"].OneOf<Landmark>({"chimneys", "obelisk", "tv-tower", "lighthouse",
                                                    "statue", "wind-pump", "clock", "water-tower"}),
      .shops = data["shops"].Within(0, 1),
      .built = data["built"].Within(0, 1),
      .lanterns = data.Get("lanterns", false),
      .bunting = data.Get("bunting", false)};
}

}  // namespace

Looks::Looks(const Data& file)
    : shops(OneOrMore<Brand>(file["names"]["shops"])),
      billboards(OneOrMore<Brand>(file["names"]["billboards"])),
      firms(OneOrMore<Color>(file["names"]["firms"])) {
  // These stand in the order of TownStyle, because a town's style, cast to a number, is its index
  // into towns.
  for (const char* style : {"industrial", "colonial", "modern", "beach", "village", "sertao",
                            "riverside", "farmstead"}) {
    towns.push_back(ReadTown(file["style"][style]));
  }
  // Keyed by site id. A site with no entry takes its colour from firms.
  for (const Data& site : file["livery"].Items()) liveries[site.Key()] = site.As<Color>();
  // Has to stay last, since a key fetched after it would still count as unread.
  file.RejectUnread();
}

}  // namespace boleia::scenery
