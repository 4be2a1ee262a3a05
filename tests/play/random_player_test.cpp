/*
 * Lets a random player loose on real scenes, and checks that the health checks notice faults
 * planted for them. A fault is reported by throwing Fault, so the tests without an expectation
 * pass when nothing is thrown. The planted faults are made one after another on the same player.
 */
#include "play/random_player.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "play/health.h"
#include "scenes/ui/forms.h"
#include "state/data_game.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

auto FindsFault(const char* words) {
  return testing::ThrowsMessage<Fault>(testing::HasSubstr(words));
}

// scripts/endure.sh does this for an hour.
TEST(RandomPlay, BreaksNothingAndAlwaysFindsTheWayOut) {
  Player player("menu", {.screen = {854, 480}, .touchScreen = true});
  ProgressOf(player.engine).Result = 5e6;
  RandomPlayer random(player, 1);
  for (const char* scene : {"menu", "shop", "wheel", "drive-1"}) {
    player.LoadScene(scene);
    // Scenes with a vehicle get a longer turn than those with menus alone.
    random.Play(player.Vehicle() ? 40 : 6);
    random.FindWayOut();
  }
}

TEST(RandomPlay, NoticesWhatItIsThereToFind) {
  Player player;
  player.engine.scene.Register("trap", [](Scene& scene) {
    AddButton(AddCanvas(scene, "Trap"), "Speed", "nan km/h", Centred({200, 60}));
  });
  player.LoadScene("trap");
  EXPECT_THAT([&] { RequireSound(player); }, FindsFault("reads 'nan km/h'"));
  // This was the scene's only button, so hiding it leaves nothing to press.
  player.Find("Speed").SetActive(false);
  EXPECT_THAT([&] { RandomPlayer(player, 1).FindWayOut(); }, FindsFault("no way out"));

  // Set down and never let go, so it is still held after the frame.
  player.engine.input.onScreen.SetKey(Key::H, true);
  player.Frame();
  EXPECT_THAT([&] { RequireNothingHeld(player); }, FindsFault("H is stuck"));

  player.LoadScene("proving-ground");
  player.Vehicle()->object().Translate(kUp * -10.0f);
  EXPECT_THAT([&] { RequireSound(player); }, FindsFault("fell through"));
}

TEST(ProvingGround, HasNoEdgeToDriveOff) {
  Player player("proving-ground");
  // Turned a quarter, it heads along x; the drive passes if the vehicle is still sound at its end.
  player.Place({{700, 200, -47}, Euler(0, 90, 0)}, 110);
  player.HoldKey(Key::W, 8);
  RequireSound(player);
}

}  // namespace
}  // namespace boleia
