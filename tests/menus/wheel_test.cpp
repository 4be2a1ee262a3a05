/*
 * Spins the prize wheel and compares the payout with what a player would see, reading the prize
 * from the labels on screen and not from the wheel's own result. Other tests turn the wheel by
 * hand to pin down its sector borders, listen to the sound it makes and load it with faulty data.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio.h"
#include "engine/core/data.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"
#include "menus/prize_wheel.h"
#include "play/player.h"
#include "play/temp_dir.h"

namespace boleia {
namespace {

// As painted: that of the label nearest to the pointer.
int PrizeShown(Player& player) {
  const Vec2 pointer = player.Get<UiRect>("Ponteiro").ScreenBox().Centre();
  const std::vector<Text*> labels = player.Find("Roleta").GetAllInChildren<Text>();
  const Text* nearest = std::ranges::min(labels, {}, [&](const Text* label) {
    return Distance(label->object().Require<UiRect>().ScreenBox().Centre(), pointer);
  });
  // The number follows the line break, which stoi skips as white space: "R$\n50" gives 50. A label
  // without a break makes substr throw.
  return std::stoi(nearest->text.substr(nearest->text.find('\n')));
}

TEST(PrizeWheel, PaysWhatItsPointerShowsOnce) {
  Player player;
  // Each spin returns to the menu and opens the wheel anew, so repeated visits are covered too.
  for (int spin = 0; spin < 10; ++spin) {
    const float before = player.Money();
    player.Tap("Roleta");
    player.Tap("GirarRoleta");
    // Three seconds in, the wheel is still turning and must not have paid; after 15 more it must
    // have stopped and paid.
    player.Wait(3);
    EXPECT_EQ(player.Money(), before);
    player.Wait(15);
    const int prize = PrizeShown(player);
    EXPECT_EQ(player.Money(), before + prize);
    EXPECT_EQ(player.Widgets()["textoResultado"], "VOCÊ GANHOU: " + std::to_string(prize) + "R$");
    EXPECT_FALSE(player.Sees("GirarRoleta"));
    player.Tap("VaiproMenu");
  }
  // Ten trips there and back must leave the view at its usual size.
  EXPECT_EQ(player.engine.graphics.viewSize, Size(853, 480));
}

TEST(PrizeWheel, TicksAsItTurns) {
  Player player("wheel");
  // Records half a second of sound on each call and gives its highest sample.
  const auto peak = [&] { return std::ranges::max(player.Record(0.5f).samples); };
  EXPECT_LT(peak(), 0.01f);
  player.Tap("GirarRoleta");
  EXPECT_GT(peak(), 0.1f);
}

// Sectors are whole degrees wide and centred on their angle. With 8, each has 45, so sector 0 ends
// at 22.5. With 7, 360 / 7 is cut to 51: sector 6 is centred on 306 and ends at 331.5, leaving
// sector 0 with 54 degrees.
TEST(PrizeWheel, SectorZeroTakesWhatWholeDegreesLeaveOver) {
  Player player("wheel");
  Roleta& wheel = player.Get<Roleta>("Roleta");
  const std::tuple<int, float, int> cases[] = {
      {8, 337.6f, 0}, {8, 22.4f, 0}, {8, 22.6f, 1}, {7, 331.4f, 6}, {7, 331.6f, 0}};
  for (const auto& [sectors, degrees, sector] : cases) {
    wheel.numeroItensRoleta = sectors;
    wheel.object().SetLocalEuler({0, 0, degrees});
    player.Frame();
    EXPECT_EQ(wheel.resultadoFinal, sector) << degrees;
  }
}

TEST(PrizeWheel, TooFewPrizesAreRefusedAtLoad) {
  const TempDir data;
  // Works on a copy, so that only this player sees the broken settings.
  std::filesystem::copy(EngineOptions().dataDir / "", data.path,
                        std::filesystem::copy_options::recursive);
  std::ofstream(data.path / "wheel.toml") << "numeroItensRoleta = 3\npremios = [1, 2]\ninertia = 1";
  EXPECT_THAT([&] { Player("wheel", {.dataDir = data.path}); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("wheel.toml:2")));
}

}  // namespace
}  // namespace boleia
