/*
 * Sets a default car's fields, steps the engine through some simulated time and checks the speed,
 * gear, steering or wheel state that comes out. Every test starts from the field and car of the
 * BareCar fixture, and some add further cars. Pedal and steering values stay as written until the
 * next Drive, so an engine.Run in between still acts on them. GetIn sets the running flag itself,
 * so the test of starting on the pedal boards the car by hand.
 */
#include <gmock/gmock.h>

#include "bare_car.h"
#include "engine/platform/preferences.h"
#include "support/test_log.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/stages/ground.h"

namespace boleia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Side = ZorvVehicleController::Side;

TEST_F(BareCar, RefusesAMissingWheelAndWarnsOfMisalignedOnes) {
  ZorvVehicleController& tricycle = AddCar("Tricycle", {20, 0, 0});
  tricycle._wheels.leftRearWheel.wheelCollider = nullptr;
  car._vehiclePhysicStabilizers.centerOfMass->Translate({0.1f, 0, 0});
  engine.Run(0.1f);

  EXPECT_FALSE(tricycle.object().Active());
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(HasSubstr("Tricycle must have at least")));
  EXPECT_THAT(TakeLogged(LogLevel::Warning), ElementsAre(HasSubstr("'Car' has its wheels mis")));
  EXPECT_FLOAT_EQ(car._steeringWheel.steeringAssist, 0.25f);
  ASSERT_EQ(car.doorPosition.size(), 1u);
  EXPECT_EQ(car.doorPosition[0]->Parent(), &car.object());
}

TEST_F(BareCar, MakesTheSceneControllerAndKeepsItsListTrue) {
  car._mainSceneControl = [](Scene& scene) -> Object& {
    Object& made = scene.Add("Template");
    made.Add<ZorvSceneController>().SetEnabled(false);
    return made;
  };
  Object& second = AddCar("Second", {20, 0, 0}).object();
  Object& third = AddCar("Third", {40, 0, 0}).object();
  engine.Run(0.1f);
  // Switching it off and on again must neither list the car twice nor move it behind the third.
  second.SetActive(false);
  second.SetActive(true);

  auto& scene = engine.scene.Find("MainControl")->Require<ZorvSceneController>();
  EXPECT_THAT(scene.vehicles, ElementsAre(&car.object(), &second, &third));
  // Index 2 is the third car. Once the second leaves the middle of the list that car sits at index
  // 1, and the index has to follow it.
  scene.currentVehicle = 2;
  second.Destroy();
  engine.Run(0.1f);
  EXPECT_THAT(scene.vehicles, ElementsAre(&car.object(), &third));
  EXPECT_EQ(scene.currentVehicle, 1);
}

TEST_F(BareCar, StartsOnThePedalAndStopsBrakedWhenLeft) {
  engine.Run(0.5f);
  car.EnterInVehicle(true);
  // Part throttle held for 2 s does not start the engine, and 1.4 s of full pedal is still too
  // short. AccelerateTo keeps the pedal down until it has started.
  Drive(0.4f, 0, 2);
  EXPECT_FALSE(car.theEngineIsRunning);
  Drive(1, 0, 1.4f);
  EXPECT_FALSE(car.theEngineIsRunning);
  EXPECT_LT(car.KMh, 0.1f);
  AccelerateTo(20);

  car.ExitTheVehicle();
  Drive(0, 0, 3);
  EXPECT_FALSE(car.theEngineIsRunning);
  EXPECT_TRUE(car.handBrakeTrue);
  EXPECT_LT(car.KMh, 0.1f);
  EXPECT_NEAR(car._vehicleSettings.vehicleRPMValue, 0, 1);
}

TEST_F(BareCar, BurnsSavesAndRunsOutOfFuel) {
  car.NomeParaSalvar = "Tank";
  car._fuel.infinityFuel = false;
  engine.prefs.SetFloat("Tank", 400);
  GetIn();
  // At 1/500 s a frame burns about 0.0000097 litres, less than half the gap between neighbouring
  // floats near 400 (0.00003). Subtracting that from a float tank frame by frame would leave it at
  // 400.
  engine.Run(5, 1.0f / 500);
  EXPECT_NEAR(car._vehicleSettings.vehicleRPMValue, 850, 1);
  EXPECT_NEAR(car.currentFuelLiters, 400 - 5 * 0.004857f, 2e-4f);
  // The saved amount is the one after 4.5 s of burning, so it may lag behind the tank.
  EXPECT_NEAR(engine.prefs.GetFloat("Tank"), 400 - 4.5f * 0.004857f, 2e-4f);

  // At idle this lasts about 0.2 s, so the tank is dry well before the pedal goes down for longer
  // than a start takes.
  car.currentFuelLiters = 0.001f;
  engine.Run(1);
  Drive(1, 0, 4);
  EXPECT_EQ(car.currentFuelLiters, 0);
  EXPECT_FALSE(car.theEngineIsRunning);
  EXPECT_LT(car.KMh, 0.1f);
}

TEST_F(BareCar, BrakesThenReversesOnOnePedalAndBrakesThatWithTheOther) {
  GetIn();
  AccelerateTo(40);
  Drive(-1, 0, 0.5f);
  EXPECT_TRUE(car.isBraking);
  EXPECT_EQ(Wheel(0).brakeTorque, 0);
  // Half a second at 70 * 0.125 = 8.75 m/s² takes off 15.75 km/h, which leaves about 24 of the 40.
  EXPECT_NEAR(car.KMh, 40 - 0.5f * 70 * 0.125f * 3.6f, 3);

  Drive(-1, 0, 2.5f);
  EXPECT_EQ(car.currentGear, -1);
  const float reversing = ForwardKmh();
  EXPECT_LT(reversing, -15);
  Drive(1, 0, 0.3f);
  EXPECT_TRUE(car.isBraking);
  EXPECT_GT(ForwardKmh(), reversing + 5);
  Drive(1, 0, 3);
  EXPECT_GT(ForwardKmh(), 5);
}

TEST_F(BareCar, ManualGearsTakeTheirTimeAndReverseOnTheThrottle) {
  car.automaticGears = false;
  GetIn();
  Drive(1, 0, 1);
  EXPECT_LT(car.KMh, 0.1f);
  EXPECT_GT(car._vehicleSettings.vehicleRPMValue, 6500);

  car.StartRoutine(car.ChangeGears(-1));
  Drive(0, 0, 0.3f);
  EXPECT_EQ(car.currentGear, 0);
  Drive(1, 0, 2);
  EXPECT_LT(ForwardKmh(), -5);
  Drive(-1, 0, 3);
  EXPECT_LT(car.KMh, 0.1f);
}

TEST_F(BareCar, DrivesOnAfterBeingDeactivatedInAShift) {
  GetIn();
  car.StartRoutine(car.ChangeGears(1));
  // This cuts the shift off halfway. Were the car to come back still marked as shifting, it could
  // not pull away.
  car.object().SetActive(false);
  car.object().SetActive(true);
  GetIn();
  AccelerateTo(20);
}

TEST_F(BareCar, TheEngineBrakeActsOnlyAboveTheGearsSpeed) {
  car.automaticGears = false;
  car.currentGear = 2;
  GetIn();
  const auto lossInFirstGear = [&](float kmh) {
    car.currentGear = 2;
    AccelerateTo(kmh);
    // Written directly, with no shift time, so that the whole second of coasting is in first gear.
    car.currentGear = 1;
    Drive(0, 0, 1);
    return kmh - car.KMh;
  };
  EXPECT_LT(lossInFirstGear(55), 3);
  EXPECT_GT(lossInFirstGear(75), 9);
}

TEST_F(BareCar, SteersAtItsRateAndCancelsABlinkerAfterTheTurn) {
  Object& model = car.object().AddChild("SteeringWheel");
  car._steeringWheel.steeringWheelObject = model;
  car._wheels.leftRearWheel.wheelTurn = car._wheels.leftRearWheel.reverseTurn = true;
  car._wheels.leftRearWheel.angleFactor = 0.5f;
  GetIn();
  Drive(0, 1, 0.3f);
  // The lock of 25 degrees is approached at 1.75 locks per second: 0.3 s gives 13.1 degrees, and
  // 0.8 s would give 35 but stops at 25.
  EXPECT_NEAR(Wheel(0).steerAngle, 25 * 1.75f * 0.3f, 1);
  Drive(0, 1, 0.5f);
  EXPECT_FLOAT_EQ(Wheel(1).steerAngle, 25);
  EXPECT_EQ(Wheel(2).steerAngle, 0);
  EXPECT_FLOAT_EQ(Wheel(3).steerAngle, -12.5f);
  EXPECT_NEAR(model.LocalEuler().z, 270, 0.1f);

  const auto blinksAfterTurning = [&](float steering) {
    Drive(0, steering, 1.5f);
    Drive(0, 0, 1);
    return car.leftBlinkersOn;
  };
  car.ToggleBlinker(Side::Left);
  // Half a turn to the left is too little to cancel the left blinker and a full turn to the right
  // is the wrong way; 0.7 to the left does it.
  EXPECT_TRUE(blinksAfterTurning(-0.5f));
  EXPECT_TRUE(blinksAfterTurning(1));
  EXPECT_FALSE(blinksAfterTurning(-0.7f));
  car.ToggleBlinker(Side::Left);
  car.ToggleHazardLights();
  EXPECT_TRUE(blinksAfterTurning(-1));
}

TEST_F(BareCar, NarrowsTheLockAtSpeedAndFavoursTheOuterWheels) {
  car._steeringWheel.steeringAssist = 0;
  car._steeringWheel.steeringLimit = 1;
  GetIn();
  AccelerateTo(60);
  Drive(0.3f, 1, 0.7f);
  // At 60 km/h this is asin(10.8 / 60), about 10.4 degrees in place of the full 25.
  EXPECT_NEAR(car.finalAngleDegress, Degrees(std::asin(3 * 3.6f / ForwardKmh())), 0.3f);
  // In a right turn wheel 3, on the left, is the outer one. With 10.4 degrees of lock it gets
  // about 1.035 times the torque of wheel 2.
  EXPECT_NEAR(Wheel(3).motorTorque / Wheel(2).motorTorque, 1 + car.finalAngleDegress / 300, 0.01f);
}

TEST_F(BareCar, SteersIntoASlideAndPullsAsideWhenWorn) {
  car._damage.affectVolant = true;
  GetIn();
  Drive(0, 0, 0.5f);
  EXPECT_EQ(car.finalAngleDegress, 0);
  car.vehicleLife /= 2;
  Drive(0, 0, 0.5f);
  EXPECT_NEAR(std::abs(car.volantDir_horizontalInput), 0.125f, 0.075f);

  car.vehicleLife *= 2;
  Drive(0, 0, 0.5f);
  car.zorv_Rigidbody->SetVelocity({-10, 0, 10});
  // Called directly, so that the angle is worked out from the velocity just set, before the tyres
  // can change it.
  car.OnPhysicsStep();
  EXPECT_NEAR(car.finalAngleDegress, -45 * 0.5f, 0.5f);
}

TEST_F(BareCar, ExtraGripStopsASlideSooner) {
  GetIn();
  // The language does not fix which of the two calls below runs first, so each sets its own grip,
  // starting point and speed.
  const auto slide = [&](bool extraGrip) {
    car._vehiclePhysicStabilizers.stabilizeTireSlips = extraGrip;
    const Vec3 from = car.object().Position();
    car.zorv_Rigidbody->SetVelocity({5, 0, 0});
    engine.Run(3);
    return Distance(from, car.object().Position());
  };
  EXPECT_LT(slide(true), 0.7f * slide(false));
}

TEST_F(BareCar, RisesToTheChosenSuspensionHeight) {
  car._suspension.vehicleCustomHeights = {0.25f, 0.45f};
  GetIn();
  const float low = car.object().Position().y;
  car.NextSuspensionHeight();
  engine.Run(2);
  // The chosen height grows by 0.2 and the body rises by half of that. The next call goes past the
  // end of the list and back to 0.25.
  EXPECT_NEAR(car.object().Position().y - low, 0.1f, 0.01f);
  car.NextSuspensionHeight();
  engine.Run(2);
  EXPECT_EQ(Wheel(3).suspensionDistance, 0.25f);
}

TEST_F(BareCar, RecognisesTheGroundByTheChosenMeansAndInListOrder) {
  using Mode = ZorvVehicleController::GroundDetectionMode;
  field.object().tag = "Mud";
  field.material = std::make_shared<PhysicMaterial>();
  engine.Run(0.5f);
  // The car stands west of x = 0, on layer 0. The empty entry matches nothing, the second names
  // the other layer, and the third fits because one of its two indices does.
  const std::vector<GroundEntry> entries{{},
                                         {.terrainTextureIndices = {1}},
                                         {.terrainTextureIndices = {5, 0}},
                                         {.physicMaterial = field.material},
                                         {.groundTag = "Mud"}};
  const std::pair<Mode, int> cases[] = {
      {Mode::All, 2}, {Mode::TerrainTextureIndices, 2}, {Mode::PhysicMaterial, 3}, {Mode::Tag, 4}};
  for (const auto& [mode, index] : cases) {
    car._groundDetection = mode;
    EXPECT_EQ(Ground(car, Wheel(0).GroundHit()).FirstOf(entries), &entries[index]);
    EXPECT_EQ(Ground(car, WheelHit{}).FirstOf(entries), nullptr);
  }
  EXPECT_EQ(GetDominantTerrainTextureInWorldPosition(field, {1001, 0, 0}), kNoTerrainTexture);
}

TEST_F(BareCar, LevelsOutInTheAirWithNoWheelsToAverage) {
  GetIn();
  // A fall of 2 s covers about 20 m, so the wheels are still clear of the ground at the checks.
  car.object().SetPose({{0, 60, 0}, Euler(0, 0, 40)});
  engine.Run(2);
  EXPECT_EQ(car.groundedWheels, 0);
  EXPECT_EQ(car.mediumRPM, 0);
  EXPECT_LT(Angle(car.object().Up(), kUp), 30);
}

// The body reports anything that is not finite as a scene error.
TEST_F(BareCar, StaysFiniteWithZeroTopSpeedTravelAndRadius) {
  car._vehicleTorque.maxVelocityKMh = 0;
  car._suspension.vehicleStartHeight = 0;
  Wheel(3).radius = 0;
  GetIn();
  car.zorv_Rigidbody->SetVelocity({1, 0, 10});
  Drive(1, 1, 2);
  EXPECT_TRUE(IsFinite(car.object().Position()));
  // One check covers both: an infinity or NaN in either term makes the sum not finite too.
  EXPECT_TRUE(std::isfinite(car.mediumRPM + car._vehicleSettings.vehicleRPMValue));
}

}  // namespace
}  // namespace boleia
