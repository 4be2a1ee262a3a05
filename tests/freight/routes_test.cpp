// The reader of the route tables, on the game's file with one mistake in it.
#include <gmock/gmock.h>

#include "scenes/freight/cargo_routes.h"
#include "support/data_file.h"

namespace boleia {
namespace {

// Each row puts one mistake into the valid file and expects an error that names the file, a line
// and the problem.
TEST(CargoRoutes, MistakesAreRefusedWithFileAndLine) {
  const struct {
    // The text in `from` has to match the data file, so an edit there may need one here. `problem`
    // becomes part of a regular expression, where dots and brackets would act as pattern signs.
    std::string from, to, problem;
  } mistakes[] = {
      {R"(company = "EmpBrLogis")", R"(company = "EmpBrLogs")", "no company has this zone"},
      {R"(destination = "TriObras")", R"(destination = "TriObra")", "no destination has"},
      {R"(popup = "RS3200")", R"(popup = "RS3300")", "no popup has this name"},
      {R"(RS1000 = "Restaurante1000")", R"(RS1000 = "Restaurante")", "expected one of"},
      {"\nPneus = [", "\nPneu = [", "no route has this cargo button"},
      {"yaw = 87", "yaw = 87\nyav = 87", "unknown key"},
      {R"(load = ["CargaCarroceria", "Verduras"])", R"(load = ["CargaCarroceria", "Verdura"])",
       "no cargo model has"},
      {R"(Pneus = ["CargaBau"])", R"(Pneus = ["CargaBa"])", "no cargo model has"},
      {R"(load = ["CarretaBau"])", R"(load = ["CarretaBa"])", "no trailer has this name"},
      {R"(TvsPorto = ["CarretaBau"])", R"(TvsPorto = ["CargaBau"])", "no trailer has this"},
      {R"(load = ["CarretaGasolina"])", R"(load = ["CarretaGasol"])", "no trailer has this"},
  };
  for (const auto& mistake : mistakes) {
    const Data file = DataFile("cargo_freight.toml", mistake.from, mistake.to);
    // The file is prepared outside the lambda, so only an error thrown by the reader itself can
    // satisfy the matcher.
    EXPECT_THAT([&] { ReadCargoRoutes(file); },
                testing::ThrowsMessage<DataError>(
                    testing::ContainsRegex("cargo_freight.toml:[0-9]+: .*" + mistake.problem)))
        << mistake.to;
  }
}

}  // namespace
}  // namespace boleia
