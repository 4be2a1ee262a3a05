// The reader of the route tables, on the game's file with one mistake in it.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/core/data.h"
#include "engine/engine.h"
#include "scenes/freight/cargo_routes.h"

namespace boleia {
namespace {

TEST(CargoRoutes, MistakesAreRefusedWithFileAndLine) {
  std::stringstream stream;
  stream << std::ifstream(EngineOptions().dataDir / "cargo_freight.toml").rdbuf();
  const struct {
    std::string from, to, problem;
  } mistakes[] = {
      {R"(company = "EmpBrLogis")", R"(company = "EmpBrLogs")", "no company has this zone"},
      {R"(destination = "TriObras")", R"(destination = "TriObra")", "no destination has"},
      {R"(popup = "RS3200")", R"(popup = "RS3300")", "no popup has this name"},
      {R"(RS1000 = "Restaurante1000")", R"(RS1000 = "Restaurante")", "expected one of"},
      {"\nPneus = [", "\nPneu = [", "no route has this cargo button"},
      {"yaw = 87", "yaw = 87\nyav = 87", "unknown key"},
  };
  for (const auto& mistake : mistakes) {
    std::string text = stream.str();
    text.replace(text.find(mistake.from), mistake.from.size(), mistake.to);
    EXPECT_THAT([&] { ReadCargoRoutes(Data::Parse(text, "cargo_freight.toml")); },
                testing::ThrowsMessage<DataError>(
                    testing::ContainsRegex("cargo_freight.toml:[0-9]+: .*" + mistake.problem)))
        << mistake.to;
  }
}

}  // namespace
}  // namespace boleia
