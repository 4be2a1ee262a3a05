/*
 * Plays the truck through each kind of controls, with keys, fingers or a tilt of the device, and
 * reads the result both as motion of its rigid body and as the truck's own input values. The
 * Steering fixture turns a side and a pedal into the gesture that the controls in use expect, so
 * one test body serves them all. A test picks the controls with Use, holds them while time passes,
 * and then lets go.
 */
#include "controls/at_the_wheel.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/controls/touch_widgets.h"

namespace boleia {
namespace {

constexpr int kLeftThumb = 1, kRightThumb = 2;

class Steering : public AtTheWheel {
 protected:
  // Takes the on-screen wheel at its top and circles it, clockwise if positive.
  void TurnWheel(int degrees) {
    const Vec2 centre = player.PointOn("volant");
    // Moves in steps of 15 degrees, a frame for each, so that the wheel sees a continuous circle
    // and not one jump. A turn of 270 takes 19 frames; 100 would stop at 90. The finger stays down
    // afterwards.
    for (int turned = 0; turned <= std::abs(degrees); turned += 15) {
      const float angle = Radians(turned * Sign(degrees));
      player.Finger(kLeftThumb, centre + Vec2(std::sin(angle), std::cos(angle)) * 100.0f);
      player.Frame();
    }
  }

  // With whatever controls are in use: steer to one side, and press a pedal meanwhile.
  void Hold(int side, int pedal) {
    // Keys and joystick set steering and pedal together and return; the other kinds only steer
    // here and leave the pedal to the right thumb below.
    switch (Controller().selectControls) {
      case windows:
        player.SetKey(side > 0 ? Key::D : Key::A, true);
        return player.SetKey(pedal > 0 ? Key::W : Key::S, true);
      case mobileJoystick:
        return Drag(kLeftThumb, "JoystickM", Vec2(side, pedal) * 80.0f);
      case mobileButton:
        Drag(kLeftThumb, side > 0 ? "ZorvButtonRight" : "ZorvButtonLeft", {});
        break;
      case mobileVolant:
        TurnWheel(side * 270);
        break;
      case mobileAcelerometer:
        player.Tilt(side * 0.4f);
        break;
    }
    Drag(kRightThumb, pedal > 0 ? "ZorvButtonUp" : "ZorvButtonDown", {});
  }

  void LetGo() {
    // Releases everything, whichever controls were held. The wait gives the wheel time to spring
    // back: at 360 degrees a second, 270 take 0.75 s.
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) player.SetKey(key, false);
    player.LiftFinger(kLeftThumb);
    player.LiftFinger(kRightThumb);
    player.Tilt(0);
    player.Wait(1.5f);
  }

  // Signed speed along the nose, so reversing reads negative.
  float ForwardKmh() {
    return Dot(Truck().zorv_Rigidbody->Velocity(), Truck().object().Forward()) * kKmhPerMps;
  }
  float YawRate() { return Truck().zorv_Rigidbody->AngularVelocity().y; }
};

TEST_F(Steering, EveryKindOfControlsDrivesReversesAndParks) {
  for (const auto type :
       {windows, mobileJoystick, mobileButton, mobileVolant, mobileAcelerometer}) {
    SCOPED_TRACE(static_cast<int>(type));
    Use(type);
    player.Place(Pose{{-40, 0, 10}, Quat()});
    Hold(1, 1);
    player.Wait(3);
    EXPECT_GT(ForwardKmh(), 8);
    EXPECT_GT(YawRate(), 0.1f);
    LetGo();
    EXPECT_NEAR(Truck().horizontalInput, 0, 0.02f);
    EXPECT_NEAR(Truck().verticalInput, 0, 0.02f);

    Hold(-1, -1);
    EXPECT_TRUE(player.WaitUntil([&] { return ForwardKmh() < -8; }, 10));
    EXPECT_GT(YawRate(), 0.1f) << "left lock swings the nose right in reverse";
    LetGo();

    // The forward pedal brakes the reversing truck, from below -8 up to -3; after that it must
    // come to rest by itself.
    Hold(1, 1);
    EXPECT_TRUE(player.WaitUntil([&] { return ForwardKmh() > -3; }, 5));
    LetGo();
    EXPECT_TRUE(player.WaitUntil([&] { return Truck().KMh < 0.1f; }, 20));
  }
}

TEST_F(Steering, TheWheelFollowsTheFingerToItsStopAndSpringsBackAtAnyWindowSize) {
  Use(mobileVolant);
  player.engine.screen = {1920, 1080};
  const TouchWheel& wheel = Controller().touch.wheel;
  for (const auto& [circled, turned] : {std::pair{90, 90}, {-270, -270}, {450, 360}}) {
    TurnWheel(circled);
    player.Wait(1);
    EXPECT_NEAR(wheel.GetAngle(), turned, 0.1f);
    EXPECT_NEAR(Truck().horizontalInput, turned / 360.0f, 0.01f);
    // A clockwise turn is negative about z. DeltaAngle ignores whole turns, so 270 matches -90.
    EXPECT_NEAR(DeltaAngle(player.Find("volant").LocalEuler().z, -turned), 0, 0.1f);
    player.LiftFinger(kLeftThumb);
    player.Wait(0.1f);
    // The wheel returns 36 degrees in 0.1 s, so even the full 360 are undone within the 1.1 s
    // waited in all.
    EXPECT_NEAR(std::abs(wheel.GetAngle()), std::abs(turned) - 36, 0.1f);
    player.Wait(1);
    EXPECT_EQ(wheel.GetAngle(), 0);
  }
}

TEST_F(Steering, AJoystickKeepsItsHoldWhileAnotherFingerTapsAndLetsGoWhenHidden) {
  Use(mobileJoystick);
  const auto& stick = player.Get<Joystick>("JoystickM");
  Drag(kLeftThumb, "JoystickM", {300, 300});
  player.Tap("MaisComandos");
  player.Wait(0.2f);
  EXPECT_NEAR(stick.joystickHorizontal, 0.707f, 0.01f);
  EXPECT_NEAR(Truck().verticalInput, 1, 0.01f) << "the throttle is the whole deflection";

  // The left finger is still down here: hiding the stick must drop its hold, and showing it again
  // must not restore it.
  Use(mobileButton);
  Use(mobileJoystick);
  EXPECT_EQ(Truck().verticalInput, 0);
}

TEST_F(Steering, TheMouseWorksAPedal) {
  Use(mobileVolant);
  player.engine.input.Push(input_event::MouseMove{player.PointOn("ZorvButtonUp"), {}});
  player.HoldKey(Key::Mouse0, 1);
  EXPECT_GT(Truck().verticalInput, 0.9f);
}

TEST(TouchScreen, StartsWithTheWheelAndNoKeyHelp) {
  Player player("proving-ground", {.touchScreen = true});
  player.Wait(0.1f);
  EXPECT_TRUE(player.Sees("volant"));
  EXPECT_FALSE(player.Sees("JoystickM"));
  EXPECT_FALSE(player.Sees("Teclas"));
}

}  // namespace
}  // namespace boleia
