/*
 * Loads a vehicle's file with those it builds on, and lays their driving tables over the
 * controller one file at a time. ReadDrivingSettings starts a chain of Convert overloads, one for
 * each kind of table, which write into the existing value. A key that is missing therefore leaves
 * what an earlier file, the model or the default had put there. Numbers with limits are checked
 * before they are stored. ReadGroundEntry is shared with the readers of sounds and traces, whose
 * ground entries begin with the same keys.
 */
#include "scenes/vehicles/tuning.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

// Data finds these by the type of their second argument, so they cannot be in an unnamed namespace.

template <class T>
static void Convert(const Data& data, std::array<T, kMostGears>& byGear) {
  const auto entries = data.As<std::vector<T>>();
  if (entries.size() > kMostGears) data.Fail(fmt::format("expected {} at most", kMostGears));
  // A short list replaces just the first gears: with three entries, the fourth gear and those
  // above keep their earlier values.
  std::ranges::copy(entries, byGear.begin());
}

static void Convert(const Data& data, TorqueAdjustmentClass& group) {
  BOLEIA_SETTING(maxVelocityKMh, 20, 420);
  // The upper limit is the size of the arrays by gear, so that each gear has an entry in them.
  BOLEIA_SETTING(numberOfGears, 2, kMostGears);
  BOLEIA_SETTING(gearShiftTime, 0.1f, 0.8f);
  BOLEIA_SETTING(speedOfGear, 0.5f, 2.1f);
  BOLEIA_SETTING(decreaseTorqueByGear, 0, 0.2f);
  BOLEIA_SETTING(rpmAffectsTheTorque, 0.2f, 15);
  BOLEIA_SETTING(engineTorque, 0.05f, 10);
  BOLEIA_SETTING(speedEngineTorque, 0.01f, 5);
  BOLEIA_SETTING(gearsArray);
  BOLEIA_SETTING(minVelocityGears);
  BOLEIA_SETTING(idealVelocityGears);
  BOLEIA_SETTING(maxVelocityGears);
}

static void Convert(const Data& data, FuelAdjustmentClass& group) {
  BOLEIA_SETTING(infinityFuel);
  BOLEIA_SETTING(capacityInLiters, 10, 500);
  BOLEIA_SETTING(startingFuel, 0, 500);
  BOLEIA_SETTING(consumption, 0.01f, 5);
}

static void Convert(const Data& data, VehicleAdjustmentClass& group) {
  BOLEIA_SETTING(vehicleMass, 500, 2e6f);
  BOLEIA_SETTING(startOn);
  BOLEIA_SETTING(startBraking);
  BOLEIA_SETTING(turnOnWhenAccelerating);
  BOLEIA_SETTING(delayToStartTheEngine, 0.1f, 2);
  // The two ranges do not overlap: the highest idle a file can set is 2000 and the lowest maximum
  // 2500, so files that set both cannot put them in the wrong order.
  BOLEIA_SETTING(minVehicleRPM, 400, 2000);
  BOLEIA_SETTING(maxVehicleRPM, 2500, 9000);
}

static void Convert(const Data& data, VehicleSubstepsClass& group) {
  BOLEIA_SETTING(speedThreshold, 0, 1000);
  BOLEIA_SETTING(stepsBelowThreshold, 1, 40);
  BOLEIA_SETTING(stepsAboveThreshold, 1, 40);
}

static void Convert(const Data& data, TyreCurve& group) {
  BOLEIA_SETTING(ExtremumSlip);
  BOLEIA_SETTING(ExtremumValue);
  BOLEIA_SETTING(AsymptoteSlip);
  BOLEIA_SETTING(AsymptoteValue);
}

static void Convert(const Data& data, WheelFrictionClass& group) {
  BOLEIA_SETTING(ForwardFriction);
  BOLEIA_SETTING(SidewaysFriction);
}

// Matched by position, so the names must follow the order of the enumerators.
static void Convert(const Data& data, WheelClass::WheelPosition& side) {
  side = data.OneOf<WheelClass::WheelPosition>({"Right", "Left"});
}

// The wheel already has its collider, mesh, side and axle's properties from AddWheel. A table
// changes just the keys it names.
static void Convert(const Data& data, WheelClass& group) {
  BOLEIA_SETTING(wheelDrive);
  BOLEIA_SETTING(wheelHandBrake);
  BOLEIA_SETTING(torqueFactor, 0.1f, 1);
  BOLEIA_SETTING(skidMarkShift, -2, 2);
  BOLEIA_SETTING(wheelPosition);
  BOLEIA_SETTING(wheelTurn);
  BOLEIA_SETTING(reverseTurn);
  BOLEIA_SETTING(angleFactor, 0.01f, 1);
  BOLEIA_SETTING(useCustomFriction);
  BOLEIA_SETTING(adjustCustomFriction);
  BOLEIA_SETTING(useCustomBrandWidth);
  BOLEIA_SETTING(customBrandWidth, 0.1f, 6);
}

static void Convert(const Data& data, VehicleWheelsClass& group) {
  BOLEIA_SETTING(wheelMass, 5, 50000);
  BOLEIA_SETTING(differentialInfluence, 0, 5);
  BOLEIA_SETTING(setFrictionByCode);
  BOLEIA_SETTING(defaultFriction);
  // Tables for a kind of wheel come before those for single wheels, so that the latter win: with a
  // torqueFactor of 0.5 in `steered` and 0.8 in `rightFrontWheel`, the right wheel has 0.8 and the
  // left 0.5. This holds within one file; a `steered` table in a later file overwrites both.
  for (WheelClass& wheel : group) data.Read(wheel.wheelTurn ? "steered" : "unsteered", wheel);
  BOLEIA_SETTING(rightFrontWheel);
  BOLEIA_SETTING(leftFrontWheel);
  BOLEIA_SETTING(rightRearWheel);
  BOLEIA_SETTING(leftRearWheel);
  const std::vector<Data> extra = data.Items("extraWheels");
  // Entries match the wheels of the middle axles in the order AddWheels made them, right before
  // left. A model with three axles has two such wheels, so a third entry fails here instead of
  // indexing past the end.
  for (size_t i = 0; i < extra.size(); ++i) {
    if (i == group.extraWheels.size()) extra[i].Fail("the model has no such wheel");
    // A list entry has no key of its own to be read by, so it is converted directly.
    Convert(extra[i], group.extraWheels[i]);
  }
}

static void Convert(const Data& data, SuspensionAdjustmentClass& group) {
  // Shared by the starting height and the custom ones, which must stay within the same travel.
  constexpr float kLeastTravel = 0.1f, kMostTravel = 5;
  BOLEIA_SETTING(forceAppPointDistance, -1.5f, 1.5f);
  BOLEIA_SETTING(suspensionHardness, 7500, 15e6f);
  BOLEIA_SETTING(suspensionSwing, 200, 7.5e6f);
  BOLEIA_SETTING(vehicleStartHeight, kLeastTravel, kMostTravel);
  BOLEIA_SETTING(vehicleCustomHeights);
  // The limits of BOLEIA_SETTING apply to a single number, so the entries of a list are checked
  // one by one.
  for (const Data& height : data.Items("vehicleCustomHeights")) {
    height.Within(kLeastTravel, kMostTravel);
  }
}

static void Convert(const Data& data, VehicleBrakesClass& group) {
  BOLEIA_SETTING(ABS);
  BOLEIA_SETTING(ABSForce, 0.01f, 1);
  BOLEIA_SETTING(handBrakeLock);
  BOLEIA_SETTING(brakingWithLowRpm);
  BOLEIA_SETTING(brakeOnExitingTheVehicle);
  BOLEIA_SETTING(speedFactorEngineBrake, 1, 2);
  BOLEIA_SETTING(forceEngineBrake, 0, 3);
  BOLEIA_SETTING(vehicleBrakingForce, 0.05f, 10);
  BOLEIA_SETTING(brakeSlowly);
  BOLEIA_SETTING(speedBrakeSlowly, 0.2f, 5);
}

static void Convert(const Data& data, VolantSettingsClass::SelectRotation& axis) {
  axis = data.OneOf<VolantSettingsClass::SelectRotation>({"RotationInY", "RotationInZ"});
}

static void Convert(const Data& data, VolantSettingsClass& group) {
  BOLEIA_SETTING(steeringWheelSpeed, 0.2f, 5);
  BOLEIA_SETTING(maxAngle, 5, 70);
  BOLEIA_SETTING(keepRotated);
  BOLEIA_SETTING(rotationType);
  BOLEIA_SETTING(numberOfTurns, 0.5f, 2.5f);
  BOLEIA_SETTING(invertRotation);
  BOLEIA_SETTING(steeringAssist, 0, 2);
  BOLEIA_SETTING(steeringLimit, 0, 1);
  BOLEIA_SETTING(useLerp);
}

static void Convert(const Data& data, VehiclePhysicsStabilizersClass& group) {
  // The centre of mass is a marker object, so the file's value moves it instead of being stored.
  // Its present position is the fallback, which leaves it in place when the key is missing.
  // AddMarkers must have made it before this runs.
  group.centerOfMass->SetLocalPosition(
      data.Get("centerOfMass", group.centerOfMass->LocalPosition()));
  BOLEIA_SETTING(downForceAngleFactor, 0, 1);
  BOLEIA_SETTING(vehicleDownForce, 0, 3);
  BOLEIA_SETTING(antiRollForce, 0, 5);
  BOLEIA_SETTING(stabilizeSlippage, 0, 1);
  BOLEIA_SETTING(stabilizeAngularVelocity, 0, 5);
  BOLEIA_SETTING(rigidbodyMaxDrag, 0, 0.2f);
  BOLEIA_SETTING(airDrag, 0, 1);
  BOLEIA_SETTING(airRotation, 0.01f, 1);
  BOLEIA_SETTING(stabilizeTireSlips);
  BOLEIA_SETTING(tireSlipsFactor, 0, 1.3f);
  BOLEIA_SETTING(helpToTurn, 0, 2);
  BOLEIA_SETTING(helpToStraightenOut, 0, 1);
  BOLEIA_SETTING(localSurfaceForce, 0.5f, 1.5f);
  BOLEIA_SETTING(extraGravity, 0, 5);
}

// Not static, unlike the Convert functions, because the sounds and traces call it for their own
// kinds of GroundEntry.
void ReadGroundEntry(const Data& data, GroundEntry& group) {
  BOLEIA_SETTING(groundTag);
  BOLEIA_SETTING(terrainTextureIndices);
  // Without the key, a material that the entry already has is kept.
  if (!data.Has("physicMaterial")) return;
  // Each entry gets a new PhysicMaterial that carries the name, so two entries with the same name
  // do not share an object.
  group.physicMaterial =
      std::make_shared<PhysicMaterial>(PhysicMaterial{data.Get<std::string>("physicMaterial")});
}

static void Convert(const Data& data, GroundFrictionSubClass& group) {
  ReadGroundEntry(data, group);
  BOLEIA_SETTING(name);
  BOLEIA_SETTING(forwardFriction, 0.1f, 2);
  BOLEIA_SETTING(sidewaysFriction, 0.1f, 2);
  BOLEIA_SETTING(torqueInThisGround, 0.05f, 1);
}

static void Convert(const Data& data, GroundFrictionClass& group) {
  BOLEIA_SETTING(standardForwardFriction, 0.1f, 2);
  BOLEIA_SETTING(standardSideFriction, 0.1f, 2);
  BOLEIA_SETTING(grounds);
}

static void Convert(const Data& data, ZorvVehicleController::GroundDetectionMode& mode) {
  mode = data.OneOf<ZorvVehicleController::GroundDetectionMode>(
      {"Tag", "PhysicMaterial", "TerrainTextureIndices", "All"});
}

static void Convert(const Data& data, VehicleAISettings& group) {
  BOLEIA_SETTING(_enableTheUseOfAI);
}

// Called once for each file, base first, after the wheels and markers are made. It must be done
// before HangWheels, which moves the wheels by the final vehicleStartHeight.
void ReadDrivingSettings(const Data& data, ZorvVehicleController& group) {
  BOLEIA_SETTING(automaticGears);
  // Reverse is the lowest gear a vehicle may start in.
  BOLEIA_SETTING(currentGear, ZorvVehicleController::kReverse, kMostGears);
  BOLEIA_SETTING(NomeParaSalvar);
  BOLEIA_SETTING(TempoParaSalvar, 1, 3600);
  BOLEIA_SETTING(substeps);
  BOLEIA_SETTING(_vehicleSettings);
  BOLEIA_SETTING(_vehicleTorque);
  BOLEIA_SETTING(_fuel);
  BOLEIA_SETTING(_wheels);
  BOLEIA_SETTING(_suspension);
  BOLEIA_SETTING(_brakes);
  BOLEIA_SETTING(_steeringWheel);
  BOLEIA_SETTING(_vehiclePhysicStabilizers);
  BOLEIA_SETTING(_groundDetection);
  BOLEIA_SETTING(_groundFriction);
  BOLEIA_SETTING(_AISettings);
}

// Follows `like` from file to file until one has none. If `a` is like `b` and `b` is like `c`, the
// files load as a, b, c and are returned as c, b, a.
Tuning LoadTuning(Engine& engine, const std::string& kind) {
  Tuning files;
  std::vector<std::string> names{kind};
  while (true) {
    const Data file = engine.LoadData("vehicles/" + names.back() + ".toml");
    // Each parent goes in front of its child, so that reading from the start lets the child
    // override it.
    files.insert(files.begin(), file);
    if (!file.Has("like")) return files;
    const auto parent = file.Get<std::string>("like");
    // `names` holds every file loaded so far, the first included. A parent already among them
    // would make the loop endless, so a file that is like itself fails too.
    if (std::ranges::count(names, parent) > 0) file["like"].Fail("leads back to this file");
    names.push_back(parent);
  }
}

}  // namespace boleia
