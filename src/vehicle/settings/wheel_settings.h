// A vehicle's wheels, their tyres and their suspension.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace boleia {

class Object;
class SpinBlur;
class WheelCollider;

// Grip rises with slip to the extremum, then settles to the asymptote.
struct TyreCurve {
  float ExtremumSlip;
  float ExtremumValue;
  float AsymptoteSlip;
  float AsymptoteValue;
};
using FrictionFWClass = TyreCurve;
using FrictionSWClass = TyreCurve;

struct WheelFrictionClass {
  FrictionFWClass ForwardFriction{1, 1.5f, 1.5f, 1};
  FrictionSWClass SidewaysFriction{0.2f, 1, 0.5f, 0.75f};
};

struct WheelRotationClass {
  bool wheelTurn = false;
  bool reverseTurn = false;
  float angleFactor = 1;  // its share of the steering angle
};

struct WheelClass : WheelRotationClass {
  enum class WheelPosition { Right, Left };

  Ref<Object> wheelMesh;
  Ref<WheelCollider> wheelCollider;
  bool wheelDrive = true;
  bool wheelHandBrake = true;
  float torqueFactor = 1;
  WheelPosition wheelPosition = WheelPosition::Right;  // of an extra wheel
  bool useCustomFriction = false;
  WheelFrictionClass adjustCustomFriction;
  float skidMarkShift = 0;  // m, sideways
  bool useCustomBrandWidth = false;
  float customBrandWidth = 0.3f;  // m, of the skid mark

  // State.
  bool isGrounded = false;  // at the last physics step
  float wheelColliderRPM = 0;
  Vec3 wheelWorldPosition{0};
  Ref<SpinBlur> wheelBlur;  // the mesh's, once found
};

// Also a range: `for (WheelClass& wheel : _wheels)` visits the main wheels, then the extra ones.
struct VehicleWheelsClass {
  static constexpr size_t kMainWheels = 4;

  int wheelMass = 150;              // kg
  float differentialInfluence = 1;  // how much more torque the outer wheels get in a turn
  bool setFrictionByCode = true;    // false: the colliders keep their own curves
  WheelFrictionClass defaultFriction;
  WheelClass rightFrontWheel;
  WheelClass leftFrontWheel;
  WheelClass rightRearWheel;
  WheelClass leftRearWheel;
  std::vector<WheelClass> extraWheels;

  struct Iterator {
    VehicleWheelsClass* wheels;
    size_t index;

    WheelClass& operator*() const { return (*wheels)[index]; }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;
  };

  size_t size() const { return kMainWheels + extraWheels.size(); }
  Iterator begin() { return {this, 0}; }
  Iterator end() { return {this, size()}; }
  std::array<WheelClass*, kMainWheels> Main() {
    return {&rightFrontWheel, &leftFrontWheel, &rightRearWheel, &leftRearWheel};
  }
  WheelClass& operator[](size_t index) {
    return index < kMainWheels ? *Main()[index] : extraWheels[index - kMainWheels];
  }
  WheelClass::WheelPosition SideOf(size_t index) const {
    if (index >= kMainWheels) return extraWheels[index - kMainWheels].wheelPosition;
    return index % 2 == 0 ? WheelClass::WheelPosition::Right : WheelClass::WheelPosition::Left;
  }
  bool MainGrounded() const {
    return rightFrontWheel.isGrounded && leftFrontWheel.isGrounded && rightRearWheel.isGrounded &&
           leftRearWheel.isGrounded;
  }
};

struct SuspensionAdjustmentClass {
  float forceAppPointDistance = 0;          // m above the tyre's base
  int suspensionHardness = 45000;           // N/m
  int suspensionSwing = 2500;               // N s/m
  float vehicleStartHeight = 0.25f;         // m of travel
  std::vector<float> vehicleCustomHeights;  // m of travel, for the driver to choose from

  // State.
  float constVehicleHeightStart = 0;
  int indexCustomSuspensionHeight = 0;
};

// How finely the wheels are solved within a physics step.
struct VehicleSubstepsClass {
  int speedThreshold = 1000;  // m/s
  int stepsBelowThreshold = 30;
  int stepsAboveThreshold = 30;
};

}  // namespace boleia
