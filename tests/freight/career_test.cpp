/*
 * Plays a career from the menu with taps and real driving, saving into a temporary directory. Four
 * jobs earn the money for another truck, and a second player on the same directory must then find
 * the truck, the balance and the delivery count.
 */
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "play/player.h"
#include "play/temp_dir.h"

namespace boleia {
namespace {

struct Job {
  const char *company, *open, *cargo, *destination, *pay;
};

// Short ones, each beginning near the end of the last.
constexpr Job kJobs[] = {
    {"EmpBrLogis", "ActBRLogistica", "Ferramentas", "TriFazVarno", "PagaFzdVarno2800"},
    {"FazVarno", "ActFazVarno", "Carne", "TriEmpAlphaTrans", "PagaCarne2800"},
    {"EmpAlphaTrans", "ActAlphaTrans", "Pneus", "TriBorracharia", "PagaBorracharia4200"},
    {"EmpCargTrans", "ActCargoTrans", "TvsPorto", "TriEmpVbkMax", "PagaVbkMax4200"},
};

void TapAll(Player& player, std::initializer_list<const char*> widgets) {
  for (const char* widget : widgets) {
    player.Tap(widget);
    player.Wait(0.5f);
  }
}

TEST(Career, FourJobsBuyTheOldTruckAndARestartKeepsIt) {
  const TempDir save;
  float left = 0;
  {
    // The inner scope destroys this player before the next one opens the directory, so only what
    // was saved can carry over.
    Player player("menu", {.saveDir = save.path});
    TapAll(player, {"Jogar", "BotoesComprar[0]", "ComprarVeiculo1", "BotaoComeçar[0]", "Garagem"});
    for (const Job& job : kJobs) {
      player.Drive(job.company);
      TapAll(player, {job.open, job.cargo});
      player.Wait(3);
      player.Drive(job.destination);
      TapAll(player, {job.pay});
    }
    // Read before the shop opens, so the drop in the balance is the price of the truck alone.
    const float earned = player.Money();
    TapAll(player, {"Pause", "IrParaLoja"});
    TapAll(player, {"BotaoProximo", "BotaoProximo", "BotoesComprar[2]", "ComprarVeiculo3"});
    left = player.Money();
    EXPECT_EQ(left, earned - 8'500);
  }
  Player player("menu", {.saveDir = save.path});
  TapAll(player, {"Jogar", "BotaoProximo", "BotaoProximo", "BotaoComeçar[2]"});
  EXPECT_EQ(player.engine.scene.Name(), "drive-3");
  EXPECT_EQ(player.Money(), left);
  EXPECT_EQ(player.engine.prefs.GetInt("Entregas"), 4);
}

}  // namespace
}  // namespace boleia
