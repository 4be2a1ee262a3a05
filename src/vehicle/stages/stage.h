// What the stages of a vehicle have in common. Each does one job, on the controller's public state
// and a little of its own.
#pragma once

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

class VehicleStage {
 public:
  explicit VehicleStage(ZorvVehicleController& vehicle) : vehicle_(vehicle) {}

 protected:
  static constexpr float kStep = Clock::kStep;
  static constexpr float kPedalDeadZone = 0.05f;
  static constexpr float kStandingKmh = 0.5f;

  Object& Root() const { return vehicle_.object(); }
  RigidBody& Body() const { return *vehicle_.zorv_Rigidbody; }
  // The setting, which a load may set apart from the body's.
  float Mass() const { return static_cast<float>(vehicle_._vehicleSettings.vehicleMass); }

  // Moves a value towards a target, by `rate` times the gap each second.
  void Ease(float& value, float target, float rate) const {
    value = Lerp(value, target, rate * vehicle_.engine().time.delta);
  }

  // The two halves of the vertical input, each 0..1.
  float PedalForward() const { return Clamp01(vehicle_.verticalInput); }
  float PedalBack() const { return Clamp01(-vehicle_.verticalInput); }
  bool PedalsReleased() const { return std::abs(vehicle_.verticalInput) < kPedalDeadZone; }

  // A wheel that turns this fast while the vehicle stands is only spinning.
  static float WheelSpinRpm(const WheelCollider& wheel) { return Ratio(25, wheel.radius); }

  ZorvVehicleController& vehicle_;
};

}  // namespace boleia
