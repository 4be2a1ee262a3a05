/*
 * Changes settings through the menu's own controls and compares them with what the engine's
 * graphics, audio and scene objects then hold. Scenes are reloaded or the player restarted to tell
 * what was stored from what acted only for the moment. Quality levels serve as the yardstick:
 * choosing one replaces the finer choices made before it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "play/player.h"
#include "play/temp_dir.h"
#include "scenes/ui/theme.h"
#include "support/layout_check.h"

namespace boleia {
namespace {

// Sets the entry on the control itself, without opening the list and tapping in it.
void Choose(Player& player, const char* list, int entry) { player.Get<Dropdown>(list).Set(entry); }

TEST(Settings, FinerChoicesOutliveARestartUntilALevelIsChosen) {
  const TempDir save;
  {
    Player player(EngineOptions{.saveDir = save.path, .screen = {1366, 768}});
    // Two thirds of the screen with fractions dropped: 1366 × 2 / 3 = 910.67 gives 910, and 768
    // gives 512.
    EXPECT_EQ(player.engine.graphics.viewSize, Size(910, 512));
    // The level has to be tapped first, because it would overwrite the shadow, anisotropy and
    // antialiasing choices that follow.
    for (const char* button :
         {"AbreAjustes", "btns_quality[3]", "btns_shadow[0]", "btns_anisotropic[2]",
          "btns_antialiasing[3]", "btns_resolucao[0]", "AbaJogo", "PenteTurbina"}) {
      player.Tap(button);
    }
  }
  Player player(EngineOptions{.saveDir = save.path});
  const Graphics& graphics = player.engine.graphics;
  EXPECT_EQ(graphics.QualityLevel(), 3);
  EXPECT_EQ(graphics.quality.shadows, Shadows::None);
  EXPECT_EQ(graphics.quality.anisotropy, Anisotropy::Forced);
  EXPECT_EQ(graphics.quality.antialiasing, 8);
  // A quarter of the first run's 1366 by 768. This player is given no screen size, so the earlier
  // one must have been remembered.
  EXPECT_EQ(graphics.viewSize, Size(341, 192));
  EXPECT_TRUE(player.Get<Toggle>("PenteTurbina").isOn);

  player.Tap("AbreAjustes");
  EXPECT_EQ(player.Widgets()["btns_resolucao[1]"], "683 X 384");
  player.Tap("btns_quality[3]");
  // Loading another scene shows that the old finer choices are gone for good and do not come back
  // over the level.
  player.LoadScene("shop");
  EXPECT_EQ(graphics.quality, graphics.Levels()[3]);
}

TEST(Settings, TheControlsInUseAreLit) {
  Player player("drive-1", {.touchScreen = true});
  for (const char* button : {"Lugares/Garagem", "Pause", "AbreAjustes", "AbaJogo"}) {
    player.Tap(button);
  }
  // Looks the image up afresh on each call, so it can be asked again after the choice has changed.
  const auto lit = [&](const char* button) {
    return player.Get<Image>(std::string("Controls/") + button).color == Theme::kChosen;
  };
  EXPECT_TRUE(lit("SteeringWheel"));
  player.Tap("Controls/Joystick");
  // Gives the controls a frame to take on their new colours.
  player.Frame();
  EXPECT_TRUE(lit("Joystick"));
  EXPECT_FALSE(lit("SteeringWheel") || lit("Teclado"));
}

TEST(Settings, StoredNonsenseFallsBackToTheDefaults) {
  Player player;
  // One value below the range of every list and one above it.
  for (const int nonsense : {-1, 99}) {
    for (const char* key : {"quality", "anisotropic", "antialiasing", "resolution"}) {
      player.engine.prefs.SetInt(key, nonsense);
    }
    // A stored height of zero must not lead to an empty view; the size falls back along with the
    // rest.
    player.engine.prefs.SetInt("ResDefaultY", 0);
    // The preferences were altered behind the menu's back, so the scene is loaded again to have
    // them read.
    player.LoadScene("menu");
    EXPECT_EQ(player.engine.graphics.quality, player.engine.graphics.Levels()[2]);
    EXPECT_EQ(player.engine.graphics.viewSize, Size(853, 480));
  }
}

TEST(Settings, QuickOnesActButAreNotStored) {
  Player player;
  Engine& engine = player.engine;
  for (const char* button : {"AbreAjustes", "AbaJogo", "AbaRapidos"}) {
    player.Tap(button);
    EXPECT_EQ(LayoutFaults(engine), "") << button;
  }
  // Level 4 is passed over: the fifth button goes straight from 3 to 5, so a button's place in the
  // row is not its level.
  const std::pair<const char*, int> presets[] = {{"VeryLow", 0}, {"Low", 1},   {"Medium", 2},
                                                 {"High", 3},    {"Ultra", 5}, {"VeryUltra", 6}};
  for (const auto& [button, level] : presets) {
    player.Tap(button);
    EXPECT_EQ(engine.graphics.QualityLevel(), level);
  }
  for (const bool fog : {false, true}) {
    player.Tap(fog ? "AtivaFOG" : "DesativaFOG");
    EXPECT_EQ(engine.graphics.environment.fog.enabled, fog);
  }
  // Two separate switches are at work: this one stops the objects from casting shadows, while the
  // "Sombra" list governs the sun. The lists must leave the first as it was, and turning it back
  // on must leave the sun without shadows.
  player.Tap("DesativaSombra");
  Choose(player, "Graficos", 1);
  Choose(player, "Sombra", 1);
  Choose(player, "Som", 1);
  EXPECT_FALSE(player.Get<Renderer>("Arvore").castShadows);
  player.Tap("AbaRapidos");
  player.Tap("AtivaDesativaSombra");
  EXPECT_TRUE(player.Get<Renderer>("Arvore").castShadows);
  EXPECT_EQ(engine.graphics.QualityLevel(), 1);
  EXPECT_EQ(player.Get<Light>("Sun").shadows, Shadows::None);
  EXPECT_EQ(engine.audio.listenerVolume, 0);

  // The menu comes back at level 2, although level 1 was in force a moment ago.
  player.LoadScene("menu");
  EXPECT_EQ(engine.graphics.QualityLevel(), 2);
}

}  // namespace
}  // namespace boleia
