/*
 * Each frame turns the keyboard's axes into motor torque, steering angle and brake torque, for the
 * rear wheels and then the front ones, and moves the meshes to the poses of their colliders. The
 * role flags are reconciled after both axles, so a flag changed there takes effect in the next
 * frame.
 */
#include "cab/keyboard_car.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/wheel_collider.h"

namespace boleia {

void CarPhysic::OnFrame() {
  RodasTraseiras();
  RodasFrontais();
  ReconcileFlags();
}

void CarPhysic::RodasTraseiras() {
  WorkAxle(wcsRodasTraseiras, meshRodasTraseiras,
           {traccaoTraseira, rodasTraseirasGiraveis, freiosTraseiros});
}

void CarPhysic::RodasFrontais() {
  WorkAxle(wcsRodasFrontais, meshRodasFrontais,
           {traccaoFrontal, rodasFrontaisGiraveis, freiosFrontais});
}

void CarPhysic::WorkAxle(const std::vector<Ref<WheelCollider>>& wheels,
                         const std::vector<Ref<Object>>& meshes, Roles roles) const {
  const Input& input = engine().input;
  const float throttle = input.Axis("Vertical");
  // Without Space the brake fades as the throttle opens, forward or back: with friccao at 100, a
  // throttle of 0.25 leaves 75 and full throttle leaves 0.
  const float brake = input.KeyHeld(Key::Space) ? freio : friccao - std::abs(throttle * friccao);
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelCollider& wheel = *wheels[i];
    meshes.at(i)->SetPose(wheel.WorldPose());
    if (roles.drives || traccaoComQuatroRodas) wheel.motorTorque = throttle * Velocidade;
    if (roles.steers || todasRodasGiraveis) {
      wheel.steerAngle = anguloVolante * input.Axis("Horizontal");
    }
    if (roles.brakes || freioComQuatroRodas) wheel.brakeTorque = brake;
  }
}

void CarPhysic::ReconcileFlags() {
  traccaoFrontal = !traccaoTraseira;
  if (rodasFrontaisGiraveis) rodasTraseirasGiraveis = false;
  rodasFrontaisGiraveis = true;
  if (freiosFrontais && freiosTraseiros) {
    freiosFrontais = freiosTraseiros = false;
    freioComQuatroRodas = true;
  }
}

}  // namespace boleia
