/*
 * Shows speed, revs, gear, fuel and damage on a screen panel, a modelled dashboard, or both. SetUp
 * stores how the needles rest, and must run before SpeedometerAndOthers turns them from there.
 * Each update first shows or hides the displays, then eases the shared readings towards the
 * vehicle's values, and last passes them to whichever display exists.
 */
#include "vehicle/effects/speedometer.h"

#include <cmath>

#include "engine/ui/graphic.h"
#include "vehicle/effects/gauges.h"

namespace boleia {
namespace {

constexpr float kNeedleRate = 5;  // 1/s

// A missing needle gives zero, which does no harm because Turn passes over it too.
Vec3 RestOf(const Ref<Object>& needle) { return needle ? needle->LocalEuler() : Vec3(0); }

void Turn(const Ref<Object>& needle, Vec3 rest, SpeedometerModel2::RotType axis, float degrees) {
  const Vec3 about = axis == SpeedometerModel2::RotType::RotationInY ? kUp : kForward;
  // Set from the rest rotation and not added to the current one, so errors cannot build up over
  // time.
  if (needle) needle->SetLocalEuler(rest + about * degrees);
}

}  // namespace

void Speedometer::SetUp() {
  const auto& [panel, dashboard] = vehicle_._speedometer;
  if (panel.canvas_Gauges) {
    // Hidden until an update finds the player driving.
    panel.canvas_Gauges->enabledGauge = false;
    panel.canvas_Gauges->enableDamageText = vehicle_._damage.enableDamage;
  }
  // Without a dashboard the rest rotations stay zero; TurnNeedles is not called in that case
  // either.
  if (!dashboard.masterObject) return;
  speedPointerStartRotation = RestOf(dashboard.speedometerSpeedPointer);
  rpmPointerStartRotation = RestOf(dashboard.speedometerRPMPointer);
  fuelPointerStartRotation = RestOf(dashboard.speedometerFuelPointer);
  if (dashboard.gearText) dashboard.gearText->text = "D0";
}

void Speedometer::SpeedometerAndOthers() {
  const auto& [panel, dashboard] = vehicle_._speedometer;
  const bool shown = vehicle_.DrivenByPlayer();
  if (panel.canvas_Gauges) panel.canvas_Gauges->enabledGauge = shown;
  if (dashboard.masterObject) dashboard.masterObject->SetActive(shown);
  // The eased values are kept while hidden, so the needles move on from their old readings when
  // the player returns.
  if (!shown) return;

  const VehicleAdjustmentClass& settings = vehicle_._vehicleSettings;
  const bool live = vehicle_.theEngineIsRunning;
  // With the engine off the targets are zero, so the needles sink back even if the vehicle still
  // rolls.
  Ease(speedFactor_, live ? Ratio(vehicle_.KMh, vehicle_._vehicleTorque.maxVelocityKMh) : 0,
       kNeedleRate);
  Ease(kmh_, live ? vehicle_.KMh : 0, kNeedleRate);
  Ease(rpmFactor_, live ? Ratio(settings.vehicleRPMValue, settings.maxVehicleRPM) : 0, kNeedleRate);
  if (panel.canvas_Gauges) FeedPanel(panel);
  if (dashboard.masterObject) TurnNeedles(dashboard);
}

// Counts from a full tank: 15 of 60 litres left gives 0.75.
float Speedometer::FuelUsed() const {
  return 1 - Ratio(Clamp(vehicle_.currentFuelLiters, 1e-5f, 500), vehicle_._fuel.capacityInLiters);
}

void Speedometer::FeedPanel(const SpeedometerModel1& model) const {
  DrelmGauges& gauges = *model.canvas_Gauges;
  // With no wheel on the ground, the panel holds its last speed. The dashboard's needle has no
  // such rule.
  if (vehicle_.groundedWheels > 0) {
    gauges.vehicleKmh = static_cast<int>(std::lround(vehicle_.KMh));  // as the map reads it
    gauges.vehiclePercentkmh = speedFactor_;
  }
  // The cast drops the fraction, so 2999.9 reads 2999, while the speed above is rounded.
  gauges.vehicleCurrentRpm = static_cast<int>(vehicle_._vehicleSettings.vehicleRPMValue);
  gauges.vehiclePercentrpm = rpmFactor_;
  gauges.vehicleCurrentGear = vehicle_.currentGear;
  gauges.autoGears = vehicle_.automaticGears;
  // A life of 350 out of 350 gives 0, and 87.5 gives 0.75.
  gauges.vehiclePercentDamage =
      1 - Ratio(Clamp(vehicle_.vehicleLife, 1e-5f, 2000), vehicle_._damage.damageSupported);
  gauges.vehiclePercentFuel = FuelUsed();
  gauges.handBrakeTrue = vehicle_.handBrakeTrue;
  // Without these switches the panel keeps its own offset and scale.
  if (model.setPositionViaCode) gauges.uiOffset = model._UIHorizontalOffset;
  if (model.setSizeViaCode) gauges.uiScaler = model._UIScale;
}

void Speedometer::TurnNeedles(const SpeedometerModel2& model) const {
  // At 1.5 degrees per km/h, 100 km/h turns the needle 150 degrees, if the sweep allows it.
  // Without such a scale the share of top speed is spread over the sweep, and only then does the
  // rotation factor apply.
  const float speed = model.speedDegreesPerKmh > 0
                          ? std::min(kmh_ * model.speedDegreesPerKmh, kDialSweep)
                          : Clamp01(speedFactor_) * kDialSweep * model.speedPointerRotationFactor;
  Turn(model.speedometerSpeedPointer, speedPointerStartRotation, model.rotationAxisSPEED, -speed);
  Turn(model.speedometerRPMPointer, rpmPointerStartRotation, model.rotationAxisRPM,
       -Clamp01(rpmFactor_) * kDialSweep * model.RPMPointerRotationFactor);
  // Turns the opposite way to the other two, because it measures what is gone from a full tank.
  Turn(model.speedometerFuelPointer, fuelPointerStartRotation, model.rotationAxisFUEL,
       Clamp01(FuelUsed()) * kFuelSweep * model.FuelPointerRotationFactor);
  if (model.gearText) model.gearText->text = GearName(vehicle_.currentGear);
}

}  // namespace boleia
