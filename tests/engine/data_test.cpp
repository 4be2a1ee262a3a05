/*
 * Reads small TOML texts into a Truck and checks the values and the start of each error message.
 * ReadTruck takes the required key first, then the optional ones, and rejects unread keys last,
 * because a key counts as unknown if nothing has asked for it by then.
 */
#include "engine/core/data.h"

#include <gmock/gmock.h>

namespace boleia {
namespace {

struct Truck {
  int gears = 7;
  float mass = 0;
  Color paint;
};

Truck ReadTruck(std::string_view text) {
  const Data file = Data::Parse(text, "truck.toml");
  // Mass must be present and in range, while an absent gears or paint leaves the default in place.
  Truck truck{.mass = file["truck"]["mass"].Within(500, 2e5)};
  file["truck"].Read("gears", truck.gears);
  file["truck"].Read("paint", truck.paint);
  file.RejectUnread();
  return truck;
}

TEST(Data, ReadsWhatIsThereAndLeavesTheRest) {
  const Truck truck = ReadTruck("[truck]\nmass = 8000\npaint = '#FF000080'");
  EXPECT_EQ(truck.mass, 8000);
  EXPECT_EQ(truck.gears, 7);
  // The last two hex digits are alpha: 0x80 is 128 of 255.
  EXPECT_EQ(truck.paint, (Color{1, 0, 0, 128 / 255.0f}));
}

TEST(Data, EveryFaultNamesFileLineAndKey) {
  const std::pair<const char*, const char*> kCases[] = {
      {"[truck]\nmass = 'heavy'", "truck.toml:2: truck.mass: expected a number"},
      {"[truck]\nmass = nan", "truck.toml:2: truck.mass: expected a number"},
      {"[truck]\nmass = 5", "truck.toml:2: truck.mass: expected a number from 500"},
      {"\n[truck]\ngears = 5", "truck.toml:2: truck: expected a key 'mass'"},
      {"[truck]\nmass = 900\ngears = 2.5", "truck.toml:3: truck.gears: expected a whole number"},
      {"[truck]\nmass = 900\npaint = '#12345G'", "truck.toml:3: truck.paint: expected a colour"},
      {"[truck]\nmass = 900\ngeras = 5", "truck.toml:3: truck.geras: unknown key"},
      {"[truck]\nmass = = 900", "truck.toml:2: mass: "},
      {"truck = 3", "truck.toml:1: truck: expected a table"},
  };
  // Only the beginning is compared, so a message may go on with further detail.
  for (const auto& [text, message] : kCases) {
    EXPECT_THAT([text = text] { ReadTruck(text); },
                testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace boleia
