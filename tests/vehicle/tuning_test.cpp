/*
 * Reads driving settings from TOML text into the car of a shared fixture and checks the fields
 * that they set. Texts are read one after another into the same car, so what a later one leaves
 * alone can be seen. The last test goes on to drive, to see a setting reach a wheel.
 */
#include "scenes/vehicles/tuning.h"

#include <gmock/gmock.h>

#include "bare_car.h"

namespace boleia {
namespace {

using Tuned = BareCar;

TEST_F(Tuned, ALaterFileChangesOnlyWhatItNames) {
  const auto read = [&](const char* text) {
    ReadDrivingSettings(Data::Parse(text, "t.toml"), car);
  };
  read(R"(_brakes = { ABSForce = 0.5, ABS = false }
          _wheels = { unsteered.torqueFactor = 0.5, leftRearWheel.torqueFactor = 0.25 })");
  // A list is laid over the old one entry by entry: the first gear becomes 10 and the second keeps
  // its 40.
  read(R"(_brakes.ABS = true
          _vehicleTorque.idealVelocityGears = [10])");
  EXPECT_TRUE(car._brakes.ABS);
  EXPECT_EQ(car._brakes.ABSForce, 0.5f);
  EXPECT_EQ(car._vehicleTorque.idealVelocityGears[0], 10);
  EXPECT_EQ(car._vehicleTorque.idealVelocityGears[1], 40);
  std::vector<float> factors;
  for (const WheelClass& wheel : car._wheels) factors.push_back(wheel.torqueFactor);
  // The group sets both rear wheels to 0.5, then the left one, last in the order of the wheels,
  // gets its own 0.25.
  EXPECT_THAT(factors, testing::ElementsAre(1, 1, 0.5f, 0.25f));

  for (const char* bad :
       {"_vehicleTorque.numberOfGears = 13", "_suspension.vehicleCustomHeights = [0.3, 0]",
        "_wheels.extraWheels = [{ wheelDrive = false }]", "_groundDetection = 'Smell'"}) {
    EXPECT_THROW(read(bad), DataError) << bad;
  }
}

TEST_F(Tuned, AGroundMayBeKnownByItsMaterialsName) {
  ReadDrivingSettings(Data::Parse(R"(_groundFriction.grounds = [
      { physicMaterial = "Ice", forwardFriction = 0.1 },
      { physicMaterial = "Gravel", forwardFriction = 0.7 }])",
                                  "t.toml"),
                      car);
  // This material is made apart from the settings, so only its name can lead to the second entry
  // and its 0.7.
  field.material = std::make_shared<PhysicMaterial>(PhysicMaterial{"Gravel"});
  GetIn();
  car.verticalInput = 1;
  engine.Run(3);
  EXPECT_EQ(Wheel(0).forwardFriction.stiffness, 0.7f);
}

}  // namespace
}  // namespace boleia
