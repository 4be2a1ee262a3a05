/*
 * Gives the player's commands by key and by on-screen button, and checks that the vehicle, the
 * pause and the scene respond alike. Give hides the difference between the two ways, so a test
 * states only the command and the control type chosen with Use. Further tests cover automatic
 * gears, the banner, the layout of the controls and faults in the controller's set-up.
 */
#include <gmock/gmock.h>

#include "ads/ad_manager.h"
#include "controls/at_the_wheel.h"
#include "engine/audio/audio_clip.h"
#include "scenes/controls/controls.h"
#include "scenes/ui/kit.h"
#include "support/layout_check.h"
#include "support/test_log.h"

namespace boleia {
namespace {

using enum Command;

class Commands : public AtTheWheel {
 protected:
  // A truck with every lamp and a horn, so that it is offered every button.
  void FitEverything() {
    ZorvVehicleController& truck = Truck();
    truck.drelm_useMainLights = truck.drelm_useHeadLights = truck.drelm_useExtraLights = true;
    truck.drelm_useWarningOrFlashingLights = true;
    // An empty clip will do, as the horn only has to exist for its button to be offered.
    if (!truck._sounds.hornSound) truck._sounds.hornSound = std::make_shared<AudioClip>();
    player.Frame();
  }

  // Presses the command's default key, not one rebound in the controller, unless the control type
  // uses touch. With touch it taps the button, first opening MaisComandos if the button is out of
  // sight.
  void Give(Command command) {
    if (!Controller().UsesTouch()) return player.Press(InfoOf(command).defaultKey);
    const std::string button(InfoOf(command).buttonName);
    if (!player.Sees(button)) player.Tap("MaisComandos");
    player.Tap(button);
  }
};

class ByKeyAndByButton : public Commands, public testing::WithParamInterface<bool> {
 protected:
  ByKeyAndByButton() { Use(GetParam() ? mobileVolant : windows); }
};
// Bool() runs each test twice: false for the keys, true for the buttons.
INSTANTIATE_TEST_SUITE_P(, ByKeyAndByButton, testing::Bool());

TEST_P(ByKeyAndByButton, TheVehicleObeys) {
  FitEverything();
  ZorvVehicleController& truck = Truck();
  // The order matters, as each step starts from the state the last one left. Manual gears come
  // first because the gear commands are dead without them. Repeated commands move on: the gear
  // goes to 0, then -1, then back to 0; the main lights go from low to high; the engine stops and
  // starts again. Getting out comes last, followed by getting back in.
  const std::pair<Command, std::function<bool()>> steps[] = {
      {manualOrAutoGears, [&] { return !truck.automaticGears; }},
      {handBrakeInput, [&] { return truck.handBrakeTrue; }},
      {decreasedGear, [&] { return truck.currentGear == 0; }},
      {decreasedGear, [&] { return truck.currentGear == -1; }},
      {increasedGear, [&] { return truck.currentGear == 0; }},
      {flashesRightAlert, [&] { return truck.rightBlinkersOn; }},
      {flashesLeftAlert, [&] { return truck.leftBlinkersOn && !truck.rightBlinkersOn; }},
      {warningLightsInput, [&] { return truck.alertOn; }},
      {mainLightsInput, [&] { return truck.lowLightOn; }},
      {mainLightsInput, [&] { return truck.highLightOn; }},
      {headlightsInput, [&] { return truck.headlightsOn; }},
      {extraLightsInput, [&] { return truck.extraLightsOn; }},
      {changeSuspensionHeight, [&] { return truck._suspension.indexCustomSuspensionHeight == 1; }},
      {switchingCameras, [&] { return View().name == "CabCamera"; }},
      {startTheVehicle, [&] { return !truck.theEngineIsRunning; }},
      {startTheVehicle, [&] { return truck.theEngineIsRunning; }},
      {enterEndExit, [&] { return Controller().OnFoot() && !truck.Driven(); }},
      {enterEndExit, [&] { return !Controller().OnFoot() && truck.DrivenByPlayer(); }},
  };
  for (const auto& [command, obeyed] : steps) {
    SCOPED_TRACE(InfoOf(command).name);
    // False beforehand, or the check after the command would prove nothing.
    EXPECT_FALSE(obeyed());
    Give(command);
    // Long enough for a gear change to finish and for the door key to work again after the driver
    // gets in or out.
    player.Wait(2);
    EXPECT_TRUE(obeyed());
  }
  truck.SetEnabled(false);  // or the horn is sounded and forgotten within the frame
  Give(hornInput);
  EXPECT_TRUE(truck.hornIsOn);
}

TEST_P(ByKeyAndByButton, PauseStopsTheWorldAndReloadStartsItAfresh) {
  const Vec3 start = Truck().object().Position();
  // Moving fast, so a world that failed to stop would show in the position.
  player.Place("Straight", 50);
  Give(Command::pause);
  player.Wait(1.5f);
  const Vec3 paused = Truck().object().Position();
  player.Wait(2);
  EXPECT_EQ(Truck().object().Position(), paused);
  EXPECT_TRUE(player.Sees("Pausado"));
  Give(Command::pause);
  player.Wait(1.5f);
  EXPECT_GT(Distance(Truck().object().Position(), paused), 10);

  Give(Command::pause);
  // Given while paused, so the reload itself must set time running again. Truck() looks the truck
  // up anew on each call, so nothing from before the reload is used.
  Give(reloadScene);
  player.Wait(1.5f);
  EXPECT_LT(Distance(Truck().object().Position(), start), 0.2f);
  EXPECT_EQ(player.engine.time.scale, 1);

  Give(Command::pause);
  // Leaving for another scene during a pause must restore the time scale too.
  player.LoadScene("menu");
  EXPECT_EQ(player.engine.time.scale, 1);
}

TEST_F(Commands, WithAutomaticGearsTheHandbrakeIsHeldAndTheGearKeysAreDead) {
  // With automatic gears the handbrake lasts as long as the key is down, whereas in manual a
  // single press keeps it on.
  player.SetKey(Key::Space, true);
  player.Press(Key::LeftControl);
  EXPECT_TRUE(Truck().handBrakeTrue);
  EXPECT_FALSE(Truck().changinGears);
  player.SetKey(Key::Space, false);
  player.Frame();
  EXPECT_FALSE(Truck().handBrakeTrue);

  // Turns off the key of this one command; its binding stays as it was.
  Controller().controls[headlightsInput].enable_Input_key = false;
  player.Press(Key::J);
  EXPECT_FALSE(Truck().headlightsOn);
}

TEST_F(Commands, TheDoorButtonTakesTheBannerDown) {
  Object& ads = player.engine.scene.Add("Ads");
  Banner& banner = ads.Add<Banner>();
  ads.Add<AdManager>().BannerST = banner;
  // A touch type is needed, or Give would press the key and never try the button.
  Use(mobileButton);
  banner.CreateBannerView();
  Give(enterEndExit);
  EXPECT_FALSE(banner.bannerView);
}

TEST_F(Commands, NoControlOverlapsAnotherOrTheHudOnAnyScreen) {
  // The proving ground's own panels make way for stand-ins of the driving scenes' HUD.
  for (Canvas* canvas : player.engine.scene.FindAll<Canvas>()) {
    // Canvases under the controller stay on, since they hold the controls being checked.
    if (!canvas->object().IsWithin(Controller().object())) canvas->SetEnabled(false);
  }
  Object& hud = AddCanvas(player.engine.scene, "Hud");
  AddIconButton(hud, "Money", "cash", At(Corner::TopLeft, {20, 20}, {260, 60}));
  AddIconButton(hud, "Minimap", "map", At(Corner::TopRight, {20, 20}, {200, 200}));
  AddIconButton(hud, "Gauges", "gauge", At(Corner::Bottom, {0, 0}, {360, 180}));
  AddIconButton(hud, "Buttons", "menu", At(Corner::TopLeft, {20, 92}, {56, 330}));

  FitEverything();
  Truck().automaticGears = false;
  player.Press(Key::C);
  player.Press(Key::C);  // the orbiting view has the most controls
  player.Find("Comandos").SetActive(true);
  player.Tap("Teclas");
  // Eight layouts in all: four control types in the vehicle, then four on foot. The vehicle comes
  // first because the key press gets the player out for good.
  for (const bool onFoot : {false, true}) {
    if (onFoot) player.Press(Key::T);
    for (const auto type : {windows, mobileJoystick, mobileButton, mobileVolant}) {
      Use(type);
      // The faults come back as text, so a failure prints what overlaps.
      EXPECT_EQ(LayoutFaults(player.engine), "");
    }
  }
}

TEST(SceneController, RefusesTwoCommandsOnOneKeyAndASecondOfItsKind) {
  Engine engine;
  auto& controller = AddDrivingControls(engine.scene, "");
  // Set before the first run, onto a key that another command already holds.
  controller.controls[hornInput].key = Key::L;
  engine.Run(0.1f);
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::SizeIs(2));
  EXPECT_TRUE(controller.OnFoot());

  const Object& second = engine.scene.Instantiate(AddMainControl);
  // TakeLogged has already removed the earlier errors, so this one must stand alone. Both
  // controllers end up switched off, not just the newcomer.
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Only one")));
  EXPECT_FALSE(controller.object().Active() || second.Active());
}

}  // namespace
}  // namespace boleia
