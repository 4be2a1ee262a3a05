// The autopilot's hands and feet.
#include "engine/physics/rigid_body.h"
#include "play/autopilot.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

// From the pivot, in the vehicle's own axes.
Vec3 Autopilot::AimPoint() const {
  const float reach = 3.5f + 0.65f * std::abs(rig_.Speed()) + std::min(offLine_, 6.0f);
  const Vec3 aim = rig_.Root().InverseTransformDirection(LinePoint(along_ + reach) - rig_.Pivot());
  return Raised(Flat(aim), 0);
}

void Autopilot::Steer() {
  constexpr float kGentlestBend = 0.004f, kLearning = 0.5f;  // 1/m, 1/s
  const ZorvVehicleController& vehicle = *rig_.vehicle;
  const Vec3 aim = AimPoint();
  if (aim.z < 0) return wheel_.Aim(Sign(aim.x));

  // The arc through the aim point, and more lock for as long as the vehicle turns less than that.
  const float speed = rig_.Speed();
  const float curvature = 2 * aim.x / LengthSquared(aim);
  const float shortfall =
      speed > 2 ? curvature - vehicle.zorv_Rigidbody->AngularVelocity().y / speed : 0;
  if (std::abs(curvature) > kGentlestBend) {
    const float error = Clamp(shortfall / curvature, -0.5f, 0.5f);
    lock_ = Clamp(lock_ * (1 + error * kLearning * player_.frameSeconds), 1, 4);
  }
  const float understeer = lock_ * (1 + speed * speed / 250);
  const float angle = Degrees(std::atan(rig_.wheelbase * (curvature + shortfall) * understeer));
  wheel_.Aim(Clamp(angle / vehicle._steeringWheel.maxAngle, -1, 1));
}

// With automatic gears the pedal against the travel is the brake, and held down at rest it turns
// the gearbox round.
void Autopilot::HoldSpeed(float wanted) {
  constexpr float kHeldStill = 0.4f;  // m/s: below this the vehicle stops by itself
  constexpr float kStaysInGear = 0.7f;
  const float speed = rig_.Speed();
  if (wanted == 0) {
    cruise_ = 0;
    return pedals_.Aim(
        std::abs(speed) < kHeldStill ? 0 : -Sign(speed) * (std::abs(speed) > 2 ? 1 : kStaysInGear));
  }
  const float direction = Sign(wanted);
  const bool inGear = rig_.vehicle->currentGear * direction > 0;
  if (!inGear || speed * direction < 1) return pedals_.Aim(direction);

  const float error = (wanted - speed) * direction;
  cruise_ = Clamp(cruise_ + error * 0.2f * player_.frameSeconds, -0.2f, 0.25f);
  pedals_.Aim(direction * Clamp(cruise_ + error * 0.6f, -1, 1));
}

}  // namespace boleia
