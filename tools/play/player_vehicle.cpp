// The vehicle that the player drives.
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "play/autopilot.h"
#include "play/player.h"
#include "traffic/traffic_manager.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

// Low enough to start under a roof.
constexpr float kProbeHeight = 2.5f;
// A car that is in the way gives its place up, so its roof is no ground.
constexpr LayerMask kNotCars = kDefaultRayLayers & ~LayerBit(kTrafficLayer);

Pose OnGround(Physics& physics, const Pose& pose, const Object& vehicle) {
  const auto hit = physics.Raycast(pose.position + kUp * kProbeHeight, -kUp, kInfinity,
                                   {.layers = kNotCars, .ignore = &vehicle});
  if (!hit) throw PlayError("there is no ground there");
  const Vec3 ahead = ProjectOnPlane(pose.rotation * kForward, hit->normal);
  return {hit->point, LookRotation(ahead, hit->normal)};
}

// As if it had been driven up to that speed.
void SetRolling(ZorvVehicleController& vehicle, float kmh) {
  const float speed = kmh / kKmhPerMps;
  vehicle.zorv_Rigidbody->SetVelocity(vehicle.object().Forward() * speed);
  vehicle.zorv_Rigidbody->SetAngularVelocity({});
  vehicle.KMh = std::abs(kmh);
  for (const Ref<WheelCollider>& wheel : vehicle.wheelColliderList) {
    vehicle.mediumRPM = Ratio(speed * 60, 2 * kPi * wheel->radius);
    wheel->SetRpm(vehicle.mediumRPM);
  }
  if (!vehicle.automaticGears) return;
  const TorqueAdjustmentClass& torque = vehicle._vehicleTorque;
  int& gear = vehicle.currentGear = 1;
  while (gear < torque.numberOfGears && kmh > torque.UpShiftKmh(gear)) ++gear;
}

}  // namespace

ZorvVehicleController* Player::Vehicle() const {
  for (auto* vehicle : engine.scene.FindAll<ZorvVehicleController>()) {
    if (vehicle->DrivenByPlayer()) return vehicle;
  }
  return nullptr;
}

void Player::Place(const std::string& object, float kmh) { Place(Find(object).WorldPose(), kmh); }

void Player::Place(const Pose& pose, float kmh) {
  if (!Vehicle()) throw PlayError("the player drives no vehicle");
  Object& vehicle = Vehicle()->object();
  vehicle.SetPose(OnGround(engine.physics, pose, vehicle));
  SetRolling(*Vehicle(), kmh);
  Frame();
}

DriveResult Player::Drive(const std::string& object) {
  Autopilot pilot(*this, Find(object));
  while (pilot.Step()) Frame();
  return pilot.Result();
}

}  // namespace boleia
