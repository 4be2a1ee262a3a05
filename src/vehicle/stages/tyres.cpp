#include "vehicle/stages/tyres.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace boleia {
namespace {

constexpr float kGripPerSpring = 0.000025f;  // m/s² for each N/m
constexpr float kOverspeedDrag = 0.003f;     // 1/s
constexpr float kForwardForceScale = 3;

// Rounded to thousandths, so that a standing wheel feels no noise.
Vec2 AlongTyre(Vec3 vector, const WheelHit& hit) {
  const auto rounded = [](float x) { return static_cast<float>(std::rint(x * 1000.0) / 1000); };
  return {rounded(Dot(vector, hit.sidewaysDir)), rounded(Dot(vector, hit.forwardDir))};
}

// The force along the ground that keeps a slow wheel from sliding down it.
Vec2 LocalSurfaceForce(const WheelHit& wheelHit, Vec2 velocity) {
  const float slow = InverseLerp(10, 1, LengthSquared(velocity));
  if (slow <= 0) return {};
  const float level = wheelHit.normal.y;
  const Vec3 hold =
      level > 1e-6f ? ProjectOnPlane(kUp * (wheelHit.force / level), wheelHit.normal) : kUp * 1e6f;
  return slow * AlongTyre(hold, wheelHit);
}

float Limited(float force, float limit) { return Clamp(force, -limit, limit); }

}  // namespace

void Tyres::SetWheelForces(const WheelCollider& wheelCollider) const {
  const WheelHit hit = wheelCollider.GroundHit();
  const auto [tireSL, tireFO] = TireSlips(wheelCollider, hit);
  Body().AddForceAtPosition(hit.sidewaysDir * tireFO.x,
                            SideForcePoint(wheelCollider, hit, tireSL.x));
  Body().AddForceAtPosition(hit.forwardDir * (tireFO.y * kForwardForceScale),
                            hit.point + Root().Up());
}

Tyres::Grip Tyres::TireSlips(const WheelCollider& wheelCollider, const WheelHit& wheelHit) const {
  const VehiclePhysicsStabilizersClass& settings = vehicle_._vehiclePhysicStabilizers;
  const Vec2 velocity = WheelLocalVelocity(wheelHit);
  const float limit =
      settings.localSurfaceForce * Mass() * wheelCollider.suspensionSpring.spring * kGripPerSpring;
  const bool overspeed = vehicle_.KMh > vehicle_._vehicleTorque.maxVelocityKMh;
  const float drag = overspeed ? -kOverspeedDrag * Length(Body().Velocity()) * Mass() : 0;

  // The limit is shared out between the two directions as the slip is.
  const float demand =
      std::abs(vehicle_.verticalInput) + std::abs(vehicle_.volantDir_horizontalInput);
  Vec2 slip{velocity.x, wheelHit.sidewaysSlip * demand};
  const float least = LeastForwardSlip(wheelCollider, velocity, drag, limit);
  if (std::abs(slip.y) < least) slip.y = Sign(slip.y) * least;
  const Vec2 most = glm::abs(Normalized(slip) * limit);

  // Enough to stop half the wheel's load from sliding, within one step.
  const float gravity = std::abs(vehicle_.engine().physics.gravity.y);
  const float load = Clamp(Ratio(wheelHit.force, gravity), 0, wheelCollider.SprungMass()) / 2;
  const float side = -velocity.x * load / kStep +
                     LocalSurfaceForce(wheelHit, velocity).x * settings.localSurfaceForce;

  const Vec2 force{Limited(side, most.x * settings.localSurfaceForce), Limited(drag, most.y)};
  return {slip * settings.tireSlipsFactor, force * settings.tireSlipsFactor};
}

// Keeps a share of the limit for the drag.
float Tyres::LeastForwardSlip(const WheelCollider& wheel, Vec2 velocity, float drag,
                              float limit) const {
  if (drag == 0) return 0;
  const float needed = Ratio(std::abs(velocity.x * drag), limit);
  if (wheel.brakeTorque > 10) return std::min(needed, std::max(0.3f, std::abs(0.2f * velocity.y)));
  return std::max(0.1f, std::min(needed, Clamp(2.5f * vehicle_.verticalInput, -2.5f, 1)));
}

Vec2 Tyres::WheelLocalVelocity(const WheelHit& wheelHit) const {
  return AlongTyre(Body().PointVelocity(wheelHit.point), wheelHit);
}

// Raised towards the centre of mass, it tips the vehicle less. Moved ahead, it helps it to turn.
Vec3 Tyres::SideForcePoint(const WheelCollider& wheel, const WheelHit& hit, float sideSlip) const {
  const VehiclePhysicsStabilizersClass& settings = vehicle_._vehiclePhysicStabilizers;
  const Object& mount = wheel.object();
  const float toCentreOfMass =
      Body().LocalCenterOfMass().y - Root().InverseTransformPoint(mount.Position()).y +
      wheel.radius + (1 - wheel.suspensionSpring.targetPosition) * wheel.suspensionDistance;
  const Vec3 point = hit.point + mount.Up() * (settings.helpToStraightenOut * toCentreOfMass);

  const bool turningIn = std::abs(vehicle_.volantDir_horizontalInput) > 0.1f &&
                         wheel.steerAngle != 0 && Sign(wheel.steerAngle) != Sign(sideSlip);
  return turningIn ? point + hit.forwardDir * settings.helpToTurn : point;
}

}  // namespace boleia
