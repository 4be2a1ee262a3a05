/*
 * Drives six-wheeled vehicles on terrain, road and a moving deck, and checks ride height, speed,
 * slip and rest against simple mechanics. AddVehicle places each one at its ride height above the
 * given ground point, Drive and Steer set values that stay until changed, and Run lets the physics
 * act on them. Most checks follow a few seconds of settling.
 */
#include "support/test_log.h"
#include "yard.h"

namespace boleia {
namespace {

using Wheels = Yard;

TEST_F(Wheels, ABrakedCarHoldsOnASlopeAndRollsWhenReleased) {
  AddTerrain(0.1f);
  const Quat uphill = LookRotation({0, 0.1f, 1});
  // Far out, where floats are coarse; facing up the slope, and across it.
  const TestVehicle cars[] = {AddVehicle({{1500, 150, 1500}, uphill}, 1500),
                              AddVehicle({{0, 0, 0}, uphill * Euler(0, 70, 0)}, 25000)};
  for (const TestVehicle& car : cars) {
    // Woken in each step, the cars cannot hold their place by falling asleep; the brakes have to
    // do it.
    car.Drive(0, kLocked);
    car.object().Add<EachStep>([&] { car.body.WakeUp(); });
  }
  Run(3);
  const Vec3 parked[] = {cars[0].object().Position(), cars[1].object().Position()};
  Run(60);
  for (int i : {0, 1}) EXPECT_LT(Distance(cars[i].object().Position(), parked[i]), 0.001f);

  cars[0].Drive(0, 0);
  Run(3);
  // A slope of 0.1 pulls with about 0.98 m/s², which would give 2.9 m/s in 3 s; spinning up the
  // wheels takes a little of that.
  EXPECT_NEAR(cars[0].body.Velocity().z, -2.8f, 0.2f);
}

TEST_F(Wheels, EveryMassSettlesDrivesTurnsAndStops) {
  AddTerrain();
  for (float mass : {500, 8000, 130000}) {
    SCOPED_TRACE(mass);
    const TestVehicle truck = AddVehicle({{0, 0.3f, 0}}, mass);
    Run(4);
    EXPECT_NEAR(truck.object().Position().y, kRideHeight, 0.005f);
    EXPECT_TRUE(truck.body.IsSleeping());
    float load = 0;
    for (const WheelCollider* wheel : truck.wheels) load += wheel->GroundHit().force;
    EXPECT_NEAR(load / mass, 9.81f, 0.1f);

    // Six wheels of 0.5 m radius turn this torque into a push of 6 * (mass / 6) / 0.5 = 2 * mass.
    // Over 8 s that would be 16 m/s, and the wheels' spin keeps it near 15.2.
    truck.Drive(mass / 6, 0);  // 2 m/s², less what spins the wheels up
    Run(8);
    const float speed = truck.body.Velocity().z;
    EXPECT_NEAR(speed, 15.2f, 0.5f);
    EXPECT_NEAR(truck.object().Position().x, 0, 0.05f);
    // Rim speed is rpm * 2 pi / 60 * 0.5 m, which shortens to this.
    EXPECT_NEAR(truck.wheels[0]->Rpm() * kPi / 60, speed, 1);
    EXPECT_GT(truck.wheels[0]->GroundHit().forwardSlip, 0);

    truck.Drive(0, 0);
    truck.Steer(8);
    Run(2);
    EXPECT_GT(YawOf(truck.object().Forward()), 20);
    EXPECT_LT(truck.wheels[5]->GroundHit().sidewaysSlip, 0);

    truck.Drive(0, kLocked);
    Run(6);
    EXPECT_LT(Length(truck.body.Velocity()), 0.01f);
    EXPECT_GT(truck.object().Up().y, 0.999f);
    truck.object().SetActive(false);
  }
}

TEST_F(Wheels, TheRideHeightSurvivesAChangeOfMass) {
  AddRoad(30);
  const TestVehicle truck = AddVehicle({}, 8000);
  for (float mass : {130000, 500, 25000}) {
    // The springs keep the values set for 8000 kg, and the height is checked after each step, so a
    // brief sag or jump at the change fails too.
    truck.body.mass = mass;
    for (int step = 0; step < 150; ++step) {
      Run(Clock::kStep);
      ASSERT_NEAR(truck.object().Position().y, kRideHeight, 0.02f) << mass;
    }
    EXPECT_NEAR(truck.wheels[0]->WorldPose().position.y, 0.5f, 0.005f);
  }
}

TEST_F(Wheels, TheBumpStopCatchesAFall) {
  AddTerrain();
  const TestVehicle truck = AddVehicle({{0, 4, 0}}, 25000);
  Run(0.2f);
  // In 0.2 s it falls only 0.2 m of the 4.
  EXPECT_FALSE(truck.wheels[0]->IsGrounded());
  Run(6);
  EXPECT_NEAR(truck.object().Position().y, kRideHeight, 0.01f);
}

TEST_F(Wheels, ATorqueThatIsNotANumberIsReportedAndDoesNoHarm) {
  AddRoad(30);
  const TestVehicle truck = AddVehicle({}, 8000);
  truck.wheels[0]->motorTorque = NAN;
  Run(1);
  // The torque stays NaN for the whole second, yet only one report may come of it.
  EXPECT_EQ(TakeLogged(LogLevel::SceneError).size(), 1u);
  EXPECT_NEAR(truck.object().Position().y, kRideHeight, 0.01f);
}

TEST_F(Wheels, ASleepingTruckRidesADeckThatMovesOff) {
  RigidBody& ferry = AddCrate({0, -0.5f, 0}, 1, {12, 1, 30});
  ferry.isKinematic = true;
  const TestVehicle truck = AddVehicle({{2, 0, 5}}, 25000);
  truck.Drive(0, kLocked);
  Run(3);
  ASSERT_TRUE(truck.body.IsSleeping());

  float speed = 0;
  // The deck gains 1 m/s² up to 5 m/s and turns at as many degrees a second, so after 30 s it has
  // turned 137.5 degrees. Nothing here wakes the truck; the moving deck must carry it along.
  ferry.object().Add<EachStep>([&] {
    speed = MoveTowards(speed, 5, Clock::kStep);
    ferry.object().Translate(kForward * speed * Clock::kStep);
    ferry.object().Rotate({0, speed * Clock::kStep, 0});
  });
  Run(30);
  const Vec3 onDeck = ferry.object().InverseTransformPoint(truck.object().Position());
  EXPECT_LT(Distance(Flat(onDeck), Vec2(2, 5)), 0.25f);
  EXPECT_NEAR(Length(truck.body.Velocity()), 5, 0.3f);
  EXPECT_EQ(truck.wheels[0]->Rpm(), 0);
}

}  // namespace
}  // namespace boleia
