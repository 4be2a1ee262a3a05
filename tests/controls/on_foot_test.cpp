/*
 * Follows the player out of the vehicle, around on foot and back in, then checks who is in control
 * when a scene starts. The first group uses the proving ground with its player already in the
 * truck, so each test gets out when it needs to walk. The StartMode tests build small scenes on a
 * bare engine, because the mode and the faults have to be in place before it first runs.
 */
#include <gmock/gmock.h>

#include "controls/at_the_wheel.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "scenes/controls/controls.h"
#include "scenes/vehicles/vehicle.h"
#include "support/test_log.h"
#include "vehicle/controls/vehicle_switcher.h"

namespace boleia {
namespace {

class OnFoot : public AtTheWheel {
 protected:
  // The wait lets the door key come alive again before a test presses it.
  void GetOut() {
    player.Press(Key::T);
    player.Wait(1);
  }

  // Metres along its own axes that the player covers in a second.
  Vec3 Stride() {
    // Half a second to reach full pace before measuring. The measured second makes metres equal to
    // metres per second, provided the walker doesn't turn meanwhile.
    player.Wait(0.5f);
    const Vec3 from = walker.Position();
    player.Wait(1);
    return walker.InverseTransformDirection(walker.Position() - from);
  }

  // Gives a word for the null vehicle, so a failed comparison prints something readable.
  std::string Driven() { return player.Vehicle() ? player.Vehicle()->object().name : "nothing"; }

  // The base class has already loaded the scene and let it run, so the controller and its player
  // exist by now.
  Object& walker = *Controller().player;
};

TEST_F(OnFoot, WalksRunsAndLooksAroundWithKeysOrJoysticks) {
  player.Place("Straight");
  GetOut();
  EXPECT_TRUE(View().IsWithin(walker));
  player.SetKey(Key::W, true);
  EXPECT_NEAR(Stride().z, 3, 0.2f);
  player.SetKey(Key::LeftShift, true);
  EXPECT_NEAR(Stride().z, 6, 0.2f);
  player.SetKey(Key::LeftShift, false);
  player.SetKey(Key::W, false);

  // Mouse travel must not be lost in the frames between steps. Thirty moves of 10 pixels make 300,
  // which has to turn the walker by the full 90 degrees.
  player.frameSeconds = 1.0f / 144;  // most frames have no physics step
  player.engine.input.Push(input_event::MouseMove{{640, 360}, {}});
  player.SetKey(Key::Mouse0, true);
  for (int i = 0; i < 30; ++i) {
    player.engine.input.Push(input_event::MouseMove{{640, 360}, {10, 10}});
    player.Frame();
  }
  player.SetKey(Key::Mouse0, false);
  player.Wait(0.1f);
  EXPECT_NEAR(YawOf(walker.Forward()), 90, 1);
  // 310 degrees is 50 above level, as angles here run up to 360.
  EXPECT_NEAR(View().LocalEuler().x, 310, 0.1f);

  Use(mobileVolant);
  Drag(1, "JoystickMFPS", {-100, 0});
  EXPECT_NEAR(Stride().x, -3, 0.2f);
  // The first finger is still on its joystick, so the player looks round while walking. The turn
  // to the left undoes the 90 degrees made with the mouse.
  Drag(2, "JoystickRFPS", {-100, 0});
  player.Wait(0.6f);
  EXPECT_NEAR(YawOf(walker.Forward()), 0, 5);
}

TEST_F(OnFoot, JumpsWheneverAskedButNotInMidAir) {
  GetOut();
  // Presses now often fall in frames without a physics step, and the jump must come all the same.
  // Four attempts make a lost press likely to show.
  player.frameSeconds = 1.0f / 144;
  const float ground = walker.Position().y;
  for (int attempt = 0; attempt < 4; ++attempt) {
    player.Press(Key::Space);
    player.Wait(0.25f);
    // Pressed in mid-air. A second jump would carry the walker past the 1.25 metres expected a
    // quarter of a second later.
    player.Press(Key::Space);
    player.Wait(0.25f);
    EXPECT_NEAR(walker.Position().y - ground, 1.25f, 0.1f);
    player.Wait(1);
  }
}

TEST_F(OnFoot, EntersTheVehicleWhoseDoorIsWithinReach) {
  GetOut();
  EXPECT_EQ(player.Widgets()["enterVehicleText"], "Press 'T' to enter the vehicle.");
  const Object& door = *player.Get<ZorvVehicleController>("Car").doorPosition[1];
  // Just out of reach at 3.2 metres; the 2 metres tried next are within it, so the limit lies
  // somewhere between.
  walker.SetPosition(door.Position() + door.Right() * 3.2f);
  player.Press(Key::T);
  player.Wait(0.5f);
  EXPECT_EQ(Driven(), "nothing");
  EXPECT_FALSE(player.Sees("enterVehicleText"));

  walker.SetPosition(door.Position() + door.Right() * 2.0f);
  player.Press(Key::T);
  EXPECT_EQ(Driven(), "Car");
  // Too soon after getting in, so this press is dropped and not saved up. The button tapped below
  // is also too soon, but it is remembered and obeyed within half a second.
  player.Press(Key::T);
  player.Wait(0.2f);
  EXPECT_EQ(Driven(), "Car") << "the key is dead just after getting in";
  Use(mobileButton);
  player.Tap("enterEndExitMobileButton");
  EXPECT_EQ(Driven(), "Car");
  player.Wait(0.5f);
  EXPECT_EQ(Driven(), "nothing") << "but the button's request waits";
}

TEST_F(OnFoot, LeavesByTheFirstFreeDoorOrOverTheTop) {
  const auto& doors = Truck().doorPosition;
  // The exits in order of preference: first door, second door, then three metres above the first
  // door.
  const Vec3 exits[] = {doors[0]->Position(), doors[1]->Position(),
                        doors[0]->Position() + kUp * 3.0f};
  for (const Vec3 exit : exits) {
    player.Press(Key::T);
    EXPECT_LT(Distance(walker.Position(), exit), 0.1f);
    player.Wait(1);
    // Gets back in before the post goes up, so the post blocks the exit just used and the next
    // round has to take the following one.
    player.Press(Key::T);
    player.engine.scene.Add("Post", exit).Add<SphereCollider>(0.1f);
    player.Wait(1);
  }
}

TEST_F(OnFoot, TheSwitchButtonsSkipFarVehiclesAndStopAtTheEnds) {
  // The truck is the first vehicle, so going back must change nothing instead of wrapping round to
  // the last.
  player.Tap("previousVehicle");
  EXPECT_EQ(Driven(), "Rigid");
  player.Tap("nextVehicle");
  EXPECT_EQ(Driven(), "Tractor");
  // The vehicle left behind is held by its handbrake.
  EXPECT_TRUE(Truck().handBrakeTrue);
  player.Tap("previousVehicle");

  Object& tractor = player.Find("Tractor");
  // Far enough to be switched off, after which the next button must pass over it to the Car.
  tractor.SetPosition({0, 0, 600});
  player.Wait(0.3f);
  EXPECT_FALSE(tractor.Active());
  player.Tap("nextVehicle");
  EXPECT_EQ(Driven(), "Car");
  EXPECT_EQ(View().name, "ChaseCamera");

  // Driving 300 metres nearer must wake the tractor again.
  player.Place(Pose{{0, 0, 300}, Quat()});
  GetOut();
  EXPECT_TRUE(tractor.Active());
  EXPECT_FALSE(player.Sees("nextVehicle"));
}

TEST(StartMode, DecidesWhoIsInControl) {
  using enum ZorvSceneController::StartMode;
  using enum ZorvVehicleController::ControlState;
  // Each case gives the mode, whether the player is on foot, and the state expected of the chosen
  // vehicle.
  const std::tuple<ZorvSceneController::StartMode, bool, ZorvVehicleController::ControlState>
      cases[] = {{StartInThePlayer, true, isNull},
                 {StartInTheVehicle, false, isPlayer},
                 {AIInControl, false, isAI}};
  for (const auto& [mode, onFoot, state] : cases) {
    Engine engine;
    // Names the second vehicle, so simply taking the first of the list would fail.
    auto& controller = AddDrivingControls(engine.scene, "Second");
    controller._StartingMode = mode;
    const Vehicle first = AddVehicle(engine.scene, "car", "First");
    const Vehicle second = AddVehicle(engine.scene, "car", "Second", {{9, 0, 0}, Quat()});
    engine.Run(0.05f);
    EXPECT_EQ(controller.OnFoot(), onFoot);
    EXPECT_EQ(second.controller->_vehicleState, state);
    // The engine runs when either the player or the AI has the vehicle, and stays off when the
    // player starts on foot.
    EXPECT_EQ(second.controller->theEngineIsRunning, !onFoot);
    EXPECT_FALSE(first.controller->Driven());
  }
}

TEST(StartMode, SlipsInTheSetUpAreReportedAndMadeGood) {
  using testing::ElementsAre, testing::HasSubstr;
  Engine engine;
  Object& switcher = engine.scene.Add("Switcher");
  // There is no controller yet, so the switcher must report the error once and turn itself off.
  switcher.Add<UI_ChangeVehiclesDrelm>();
  engine.Run(0.05f);
  EXPECT_THAT(TakeLogged(LogLevel::Error),
              ElementsAre(HasSubstr("so that vehicles can be managed")));
  EXPECT_FALSE(switcher.Active());

  // No vehicle has this name, so a warning is due and the first of the list is driven instead.
  AddDrivingControls(engine.scene, "Nobody");
  const Vehicle first = AddVehicle(engine.scene, "car", "First");
  AddVehicle(engine.scene, "car", "Second", {{9, 0, 0}, Quat()});
  // A reference to the list entry itself, so clearing it breaks the set-up and the last check sees
  // the replacement camera put there.
  Ref<Camera>& view = first.controller->_cameras.vehicleCameras.at(1)._camera;
  view = nullptr;
  engine.Run(0.05f);
  EXPECT_THAT(TakeLogged(LogLevel::Warning), ElementsAre(HasSubstr("first vehicle of the list")));
  EXPECT_TRUE(first.controller->DrivenByPlayer());
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(HasSubstr("'_cameras.cameras [1]'")));
  EXPECT_EQ(view->object().name, "OrbitalCamera1");
}

TEST(StartMode, AVehicleThatArrivesLateIsTakenOver) {
  Engine engine;
  auto& controller = AddMainControl(engine.scene).Require<ZorvSceneController>();
  // Runs with no vehicle at all first, so the takeover can't be part of the start.
  engine.Run(0.05f);
  AddVehicle(engine.scene, "car", "Late");
  engine.Run(0.05f);
  EXPECT_TRUE(controller.Driving());
}

}  // namespace
}  // namespace boleia
