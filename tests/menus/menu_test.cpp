/*
 * Plays the menus as a user would, tapping widgets by name and then reading back the screen, the
 * preferences and the scene. A restart is played by destroying one player and starting another on
 * the same save folder, while connectivity is forced through the shared reachability object.
 * Changes of that kind show only after some frames, so waits stand between cause and check.
 */
#include <gmock/gmock.h>

#include "engine/platform/notifications.h"
#include "engine/platform/preferences.h"
#include "engine/platform/process.h"
#include "engine/platform/reachability.h"
#include "play/player.h"
#include "play/temp_dir.h"
#include "support/layout_check.h"

namespace boleia {
namespace {

// Needs the name dialog to be within reach, and checks the layout once it has been answered, so
// each use also covers the screen that follows.
void Confirm(Player& player, const std::string& name) {
  player.Tap("nome");
  player.Type(name);
  player.Tap("Ok");
  EXPECT_EQ(LayoutFaults(player.engine), "");
}

TEST(Profile, IsAskedScreenByScreenAndComesBackAfterARestart) {
  // Declared outside the inner block so that the folder outlives the first player, whose
  // destruction must come before the second one opens it.
  const TempDir save;
  {
    Player player(EngineOptions{.saveDir = save.path});
    player.Tap("Perfil");
    // Changes its mind on purpose: the last choice has to win, here and in the greeting after the
    // restart.
    player.Tap("Mas");
    player.Tap("Trocar");
    player.Tap("Fem");
    EXPECT_EQ(player.Widgets()["ExibirInfo"], "FEMININO");
    EXPECT_EQ(LayoutFaults(player.engine), "");
    player.Tap("Proximo");
    // Confirming with no name typed must raise the error and still leave the dialog usable, since
    // the next step fills it in.
    player.Tap("Ok");
    EXPECT_TRUE(player.Sees("Erro"));
    Confirm(player, "Conceição");
    player.Tap("Proximo");
    Confirm(player, "Irmãos Araújo");
    player.Tap("Concluir");
  }
  Player restarted(EngineOptions{.saveDir = save.path});
  EXPECT_EQ(restarted.Widgets()["MenuF"], "Bem-vinda, Conceição!\nIrmãos Araújo");
  EXPECT_TRUE(restarted.Find("PersonagemF").Active());
  EXPECT_FALSE(restarted.Find("PersonagemM").Active());
  EXPECT_EQ(restarted.engine.prefs.GetInt("id"), 3);
  EXPECT_EQ(LayoutFaults(restarted.engine), "");
}

TEST(Profile, GoingOnlineKeepsTheStoredNameUnlessOneWasJustConfirmed) {
  // A round with nothing typed skips the dialog, and then the stored name must survive going
  // online.
  for (const std::string typed : {"", "Zé"}) {
    Player player(EngineOptions{.online = false});
    Preferences& prefs = player.engine.prefs;
    prefs.SetString("NomePlayer", "Tião");
    prefs.SetInt("id", 1);
    player.Tap("Perfil");
    player.Tap("Proximo");
    if (!typed.empty()) Confirm(player, typed);
    // Still offline, so even a confirmed name has not yet replaced the stored one; that happens
    // only once the connection is back.
    EXPECT_EQ(prefs.GetString("NomePlayer"), "Tião");

    player.engine.Shared<Reachability>().forced = true;
    player.Wait(0.1f);
    EXPECT_EQ(prefs.GetString("NomePlayer"), typed.empty() ? "Tião" : typed);
    EXPECT_EQ(prefs.GetInt("id"), 1);
  }
}

TEST(MainMenu, ShowsTheStoredCounts) {
  Player player;
  player.engine.prefs.SetInt("Entregas", 12);
  player.engine.prefs.SetInt("Multas", 3);
  player.Tap("Estatisticas");
  auto widgets = player.Widgets();
  // Collisions were never stored, so they must read as 0 and not as a blank.
  EXPECT_EQ(widgets["Entregas"] + "/" + widgets["Multas"] + "/" + widgets["Colisoes"], "12/3/0");
  EXPECT_EQ(LayoutFaults(player.engine), "");
}

TEST(MainMenu, ItsSmallButtonsWork) {
  Player player;
  // Throws, and so fails the test, if no notification is waiting. The delay is ten minutes.
  EXPECT_EQ(player.engine.Shared<Notifications>().Pending().value().delaySeconds, 600);
  // Three taps show that the button toggles: on, off, and on again, with the truck's lamps
  // following each time.
  for (const bool lit : {true, false, true}) {
    player.Tap("StartVeh");
    EXPECT_EQ(player.Find("StartVeh/On").Active(), lit);
    EXPECT_EQ(player.Find("Truck/Lamps").Active(), lit);
  }
  player.Wait(6);
  player.Tap("Open");
  player.Tap("ShowInterstitial");
  player.Tap("FecharAnuncio");
  player.Tap("doquit");
  EXPECT_TRUE(player.engine.quitRequested);
}

// A phone's back key arrives as Escape.
TEST(MainMenu, TheBackKeyLeavesTheShopAndTheWheelButClosesADialogFirst) {
  for (const std::string screen : {"shop", "wheel"}) {
    Player player(screen);
    player.Press(Key::Escape);
    // Leaving takes a while, so the scene's name is polled for up to 5 seconds.
    EXPECT_TRUE(player.WaitUntil([&] { return player.engine.scene.Name() == "menu"; }, 5))
        << screen;
  }
  Player player("shop");
  player.Tap("BotoesComprar[0]");
  player.Press(Key::Escape);
  // Time enough for a wrongly started change of scene to show itself before the name is checked.
  player.Wait(1);
  EXPECT_FALSE(player.Sees("ComprarVeiculo1"));
  EXPECT_EQ(player.engine.scene.Name(), "shop");
}

TEST(MainMenu, EachAdvertAskedForPaysFiveHundredAndIsOfferedOnlyOnline) {
  Player player;
  for (const float balance : {500, 1000}) {
    player.Tap("DinheiroADSGame");
    player.Wait(2.5f);
    // The money is there while the advert is still open; closing it must add nothing, or the next
    // round's balance would be wrong.
    EXPECT_EQ(player.Money(), balance);
    player.Tap("FecharAnuncio");
  }
  player.engine.Shared<Reachability>().forced = false;
  player.Wait(0.1f);
  EXPECT_FALSE(player.Sees("DinheiroADSGame"));
  EXPECT_EQ(player.Money(), 1000);
}

TEST(MainMenu, OpensOnlyWebAddresses) {
  const Engine engine;
  EXPECT_TRUE(OpenWebAddress(engine, "https://example.org/a?b=c&d"));
  // Turns down other schemes, something shaped like a command option, an empty address and a web
  // address with a space in it. The accepted one carries a query, so its punctuation must not
  // count against it.
  for (const char* address : {"file:///etc/passwd", "--help", "", "http://a b", "javascript:x"}) {
    EXPECT_FALSE(OpenWebAddress(engine, address)) << address;
  }
}

}  // namespace
}  // namespace boleia
