// The two ways a vehicle shows its speed: a panel on the screen, and needles on its dashboard.
#pragma once

#include "engine/scene/ref.h"

namespace boleia {

class DrelmGauges;
class Object;
class Text;

struct SpeedometerModel1 {
  Ref<DrelmGauges> canvas_Gauges;
  bool setSizeViaCode = true;
  float _UIScale = 0.9f;
  bool setPositionViaCode = true;
  float _UIHorizontalOffset = 0;  // from the middle of the screen, in screen widths
};

// With a factor of 1, top speed and full revs turn a needle by kDialSweep and an empty tank by
// kFuelSweep the other way.
inline constexpr float kDialSweep = 270;
inline constexpr float kFuelSweep = 135;

struct SpeedometerModel2 {
  enum class RotType { RotationInY, RotationInZ };

  Ref<Object> masterObject;  // the needles' parent, shown while the player drives
  RotType rotationAxisSPEED = RotType::RotationInZ;
  Ref<Object> speedometerSpeedPointer;
  float speedPointerRotationFactor = 0.95f;
  float speedDegreesPerKmh = 0;  // above 0 it replaces the factor, which goes by the top speed
  RotType rotationAxisRPM = RotType::RotationInZ;
  Ref<Object> speedometerRPMPointer;
  float RPMPointerRotationFactor = 0.9f;
  RotType rotationAxisFUEL = RotType::RotationInZ;
  Ref<Object> speedometerFuelPointer;
  float FuelPointerRotationFactor = 1;
  Ref<Text> gearText;
};

struct SpeedometerAndOthersClass {
  SpeedometerModel1 _speedometerModel1;
  SpeedometerModel2 _speedometerModel2;
};

}  // namespace boleia
