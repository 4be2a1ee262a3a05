/*
 * Builds the default torque curves and turns the per-gear tables, scaled by speedOfGear, into
 * shift points in km/h and a share of full revs.
 */
#include "vehicle/settings/drivetrain_settings.h"

#include "engine/core/math.h"

namespace boleia {
namespace {

// In table units, from a gear's ideal speed.
constexpr float kUpShiftMargin = 17.5f;
constexpr float kDownShiftMargin = 20;

}  // namespace

std::array<Curve, kMostGears> DefaultTorqueCurves() {
  std::array<Curve, kMostGears> curves;
  curves[0].keys = {{0, 1.4f}, {30, 0.75f, -0.04f, -0.04f}, {55, 0}};
  for (int i = 1; i < kMostGears; ++i) {
    const float speed = 20.0f * i;
    // Full torque starts at the gear's ideal speed: for i = 1, second gear, it holds from 40 to 50
    // and is gone at 75.
    curves[i].keys = {{speed - 60, 0},
                      {speed - 20, 0.15f, 0.01f, 0.01f},
                      {speed + 20, 1, 0.01f, 0.01f},
                      {speed + 30, 1, -0.01f, -0.01f},
                      {speed + 55, 0}};
  }
  return curves;
}

float TorqueAdjustmentClass::RevsShare(int gear, float kmh) const {
  const float lowest = LowestKmh(gear), highest = HighestKmh(gear);
  const float share = Ratio(Clamp(kmh, lowest, highest), highest);
  if (gear < 1) return share;
  if (kmh < lowest) return 0;
  // The higher gears top out at lower revs.
  return share * Clamp(1.05f - 0.3f * Ratio(gear, numberOfGears), 0.7f, 1);
}

float TorqueAdjustmentClass::UpShiftKmh(int gear) const {
  return speedOfGear * (idealVelocityGears.at(GearIndex(gear)) + kUpShiftMargin);
}

float TorqueAdjustmentClass::DownShiftKmh(int gear) const {
  // By default second gear shifts up at 1.3 * 57.5 = 74.75 km/h and third shifts down at 1.3 * 40
  // = 52; the gap keeps the gearbox from hunting.
  return speedOfGear * (idealVelocityGears.at(GearIndex(gear)) - kDownShiftMargin);
}

}  // namespace boleia
