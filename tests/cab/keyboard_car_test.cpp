/*
 * Drives the KeyboardCar with simulated keys and reads the outcome from its pose, speed and brake
 * flags. Every test starts at the wheel, because the fixture taps CarroDeTeste first, and the
 * rigid truck serves as the witness that the keys reach nothing else.
 */
#include "cab/keyboard_car.h"

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "play/player.h"

namespace boleia {
namespace {

struct TestCar : testing::Test {
  TestCar() { player.Tap("CarroDeTeste"); }

  Player player{"proving-ground"};
  // Must stay below player: members are built in order of declaration, and this one is looked up
  // through it.
  Object& car = player.Find("KeyboardCar");
};

TEST_F(TestCar, TheKeysDriveItAndNothingElse) {
  const Vec3 start = car.Position(), truck = player.Find("Rigid").Position();
  player.HoldKey(Key::W, 4);
  EXPECT_GT(car.Position().z - start.z, 10);
  player.HoldKey(Key::D, 1);
  EXPECT_GT(DeltaAngle(0, car.WorldEuler().y), 20);
  player.HoldKey(Key::Space, 3);
  EXPECT_LT(Length(car.Require<RigidBody>().Velocity()), 0.05f);
  EXPECT_LT(Distance(Flat(player.Find("Rigid").Position()), Flat(truck)), 0.05f);

  player.Tap("SairDoCarro");
  EXPECT_NE(player.Vehicle(), nullptr);
}

TEST_F(TestCar, HoldsStillOnTheSlope) {
  const Vec3 slope = player.Find("Slope").Position();
  // Set down just above the slope, so the three seconds let it drop and settle before the minute's
  // creep is measured.
  car.SetPose({slope + kUp * 0.1f, Euler(-5.7f, 0, 0)});
  player.SetKey(Key::Space, true);
  player.Wait(3);
  const Vec3 settled = car.Position();
  player.Wait(60);
  EXPECT_LT(Distance(car.Position(), settled), 0.01f);
  EXPECT_LT(Distance(settled, slope), 0.5f);
}

TEST_F(TestCar, FrontAndRearBrakesBecomeFourWheelBrakes) {
  CarPhysic& driver = car.Require<CarPhysic>();
  driver.freioComQuatroRodas = false;
  driver.freiosFrontais = driver.freiosTraseiros = true;
  player.SetKey(Key::Space, true);
  player.Wait(0.1f);
  EXPECT_TRUE(driver.freioComQuatroRodas && !driver.freiosFrontais && !driver.freiosTraseiros);
  EXPECT_EQ(driver.wcsRodasTraseiras[1]->brakeTorque, driver.freio);
}

}  // namespace
}  // namespace boleia
