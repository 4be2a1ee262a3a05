/*
 * Checks how money is written out, and that the wallet display and the data object treat saved
 * progress with care. The first display test starts an engine on a save written beforehand; the
 * later tests drive whole scenes through Player.
 */
#include "state/money.h"

#include <gtest/gtest.h>

#include "engine/platform/currency.h"
#include "engine/platform/preferences.h"
#include "play/player.h"
#include "play/temp_dir.h"
#include "scenes/economy/economy.h"
#include "scenes/ui/kit.h"
#include "state/data_game.h"

namespace boleia {
namespace {

void BuildWallet(Scene& scene) { AddMoney(AddCanvas(scene, "Canvas")); }

TEST(Money, ReadsAsWholeReais) {
  // Rounding comes before the sign and the separators: -0.4 becomes a plain zero without a minus,
  // and 999.5 gains a thousands point.
  const std::pair<double, const char*> cases[] = {
      {0, "R$ 0"},          {-0.4, "R$ 0"},           {999.5, "R$ 1.000"},
      {1234.6, "R$ 1.235"}, {-999500, "-R$ 999.500"}, {5e6, "R$ 5.000.000"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(FormatReais(amount), text);
}

TEST(Money, ADisplayThatRunsBeforeTheDataObjectKeepsTheSave) {
  const TempDir save;
  {
    // The inner scope ends this object before the engine opens the same directory.
    Preferences prefs(save.path);
    prefs.SetFloat("Dinheiro", 1234.5f);
    prefs.SetFloat("Carro3", 1);
  }
  Engine engine({.saveDir = save.path});
  BuildWallet(engine.scene);
  engine.Run(0.1f);
  EXPECT_EQ(engine.prefs.GetFloat("Dinheiro"), 1234.5f);
  // The saved keys count vehicles from 1 and the array from 0, so "Carro3" lands at index 2.
  EXPECT_EQ(ProgressOf(engine).CarroFloat[2], 1);
  EXPECT_EQ(engine.prefs.All().size(), kVehicleCount + 12u);  // a key a vehicle, and the rest
  EXPECT_EQ(engine.scene.Find("MoneyUI")->Require<Text>().text, FormatCurrency(1235));
}

TEST(Money, TheBlinkerAndTheDoorCostNothingUnlessADeveloperSaysSo) {
  Player player;
  player.engine.scene.Register("wallet", BuildWallet);
  player.LoadScene("wallet");
  // The flag is set at the end of the first round, so the same two keys are free at first and then
  // take 910,000 from a wallet of nothing.
  for (const float expected : {0.0f, -910'000.0f}) {
    player.Press(Key::E);
    player.Press(Key::T);
    EXPECT_EQ(player.Money(), expected);
    player.Get<Dinheiro>("Dinheiro").developerKeys = true;
  }
}

TEST(DataGame, OnlyOneDataObjectSurvives) {
  Player player;
  player.engine.scene.Register("second", [](Scene& scene) {
    Object& data = scene.Add("Second");
    data.tag = DATA::kTag;
    data.Add<DATA>();
  });
  // A value to know the first object by: it must outlast a scene that brings its own data object.
  ProgressOf(player.engine).SelectionIndexCar = 7;
  player.LoadScene("second");
  player.LoadScene("menu");
  EXPECT_EQ(player.engine.scene.FindAllWithTag(DATA::kTag).size(), 1u);
  EXPECT_EQ(ProgressOf(player.engine).SelectionIndexCar, 7);
}

}  // namespace
}  // namespace boleia
