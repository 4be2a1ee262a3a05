/*
 * Runs the vehicle shop by taps and, where a button would be hidden, by direct calls on its
 * component. Wallet and selection sit in the engine's shared progress, which the helpers read and
 * the tests write to set up a purchase. Vehicles are numbered from one in the helpers but indexed
 * from zero in the lists.
 */
#include "menus/shop.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/platform/reachability.h"
#include "play/player.h"
#include "play/temp_dir.h"
#include "support/layout_check.h"

namespace boleia {
namespace {

// Moves forwards only and does nothing if the selection is already at or past the vehicle, so
// callers must ask for vehicles in rising order. For number 3 it taps until the index is 2.
void Browse(Player& player, int number) {
  while (ProgressOf(player.engine).SelectionIndexCar < number - 1) player.Tap("BotaoProximo");
}

// The first tap opens the dialog by index, the second confirms by number: vehicle 3 uses
// BotoesComprar[2] and then ComprarVeiculo3.
void Buy(Player& player, int number) {
  Browse(player, number);
  player.Tap(fmt::format("BotoesComprar[{}]", number - 1));
  player.Tap(fmt::format("ComprarVeiculo{}", number));
}

TEST(Shop, SellsWhatThePlayerCanAffordAndRemembersIt) {
  const TempDir save;
  {
    Player player("shop", {.saveDir = save.path});
    // A reference into the live progress, so assigning to it changes the player's wallet at once.
    float& balance = ProgressOf(player.engine).Result;
    // Even a debt must not keep the player from the first vehicle.
    balance = -300;
    Buy(player, 1);
    EXPECT_TRUE(player.Sees("BotaoComeçar[0]"));

    const float price = player.Get<SelectionCar>("SelectionCar").ValorCarros[2];
    // One short of the price is refused and costs nothing; the exact price is accepted and leaves
    // zero.
    balance = price - 1;
    Buy(player, 3);
    EXPECT_EQ(player.Money(), price - 1);
    // The refused purchase leaves its dialog open, and it has to go before the next attempt.
    player.Tap("Fechar");

    balance = price;
    Buy(player, 3);
    EXPECT_EQ(player.Money(), 0);

    balance = 2 * price;
    // Called directly because an owned vehicle no longer shows its buy button.
    player.Get<SelectionCar>("SelectionCar").ComprarVeiculo(3);
    EXPECT_EQ(balance, 2 * price) << "charged for a vehicle already owned";
    balance = 77;
    // Lets a frame pass with the new balance before the player goes, as the restarted one must
    // find 77.
    player.Frame();
  }
  Player restarted("shop", {.saveDir = save.path});
  EXPECT_EQ(restarted.Money(), 77);
  for (const int number : {1, 2, 3}) {
    Browse(restarted, number);
    EXPECT_EQ(restarted.Sees(fmt::format("BotaoComeçar[{}]", number - 1)), number != 2);
    EXPECT_EQ(restarted.Sees(fmt::format("BotoesComprar[{}]", number - 1)), number == 2);
  }
}

TEST(Shop, ShowsEachVehicleInTurnAndStopsAtTheEnds) {
  Player player("shop");
  SelectionCar& shop = player.Get<SelectionCar>("SelectionCar");
  // Stepping back from the first vehicle must change nothing; the loop below then finds number 1
  // still selected.
  shop.Anterior();
  player.Frame();
  EXPECT_FALSE(player.Sees("BotaoAnterior"));
  for (int number = 1; number <= kVehicleCount; ++number) {
    Browse(player, number);
    EXPECT_EQ(std::ranges::count_if(shop.Veiculos, [](auto& v) { return v->Active(); }), 1);
    EXPECT_TRUE(shop.Veiculos[number - 1]->Active());
    EXPECT_EQ(LayoutFaults(player.engine), "") << number;
  }
  shop.Proximo();
  player.Frame();
  EXPECT_FALSE(player.Sees("BotaoProximo"));
  EXPECT_TRUE(shop.Veiculos.back()->Active());
}

TEST(Shop, WritesThePriceAsTheWalletAndTheDealDo) {
  Player player("shop");
  Browse(player, 3);
  EXPECT_EQ(player.Widgets()["ValorVeiculos"], "R$ 8.500");
  player.Tap("BotaoAnterior");
  EXPECT_EQ(player.Widgets()["ValorVeiculos"], "R$ 0");
}

TEST(Shop, AFingerTakesTheViewRoundTheVehicleButNotUnderIt) {
  Player player("shop");
  const Object& eye = player.Find("Veiculos[0]/CamMenu");
  // The same finger slides 600 pixels across and then 500 along the other axis, which would carry
  // an unlimited camera far round the vehicle.
  for (const Vec2 pixel : {Vec2(100, 200), Vec2(700, 200), Vec2(700, 700)}) {
    player.Finger(1, pixel);
    player.Frame();
  }
  // Lets the camera settle before its turn and height are measured.
  player.Wait(3);
  EXPECT_NEAR(eye.WorldEuler().y, 25, 1);
  EXPECT_GT(eye.Position().y, 0.5f);
}

TEST(Shop, LendsAVehicleForAnAdvertWhileOnline) {
  Player player("shop", {.online = false});
  // An empty scene stands in for the drive, since only the change to it matters.
  player.engine.scene.Register("drive-5", [](Scene&) {});
  Browse(player, 5);
  EXPECT_FALSE(player.Sees("BotaoGratis[0]"));

  player.engine.Shared<Reachability>().forced = true;
  player.Frame();
  player.Tap("BotaoGratis[0]");
  EXPECT_TRUE(player.WaitUntil([&] { return player.engine.scene.Name() == "drive-5"; }, 3));
  // Lent, not sold: ownership of the vehicle stays unset.
  EXPECT_EQ(player.engine.prefs.GetFloat("Carro5"), 0);
}

}  // namespace
}  // namespace boleia
