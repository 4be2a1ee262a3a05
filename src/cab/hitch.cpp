/*
 * Hitches a trailer to a tractor with a physics joint and matches the truck's settings to the
 * load. While the truck touches a trailer's zone, physics steps with T down add to a hold time;
 * once that is long enough GetTrailler connects the joint, and Desacoplar destroys it and clears
 * the time. The other classes line trailers up with the truck, switch its load settings, and drive
 * a trailer's own wheels.
 */
#include "cab/hitch.h"

#include "cab/semi_trailer.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr const char* kTrailerTag = "Carreta";
constexpr float kHoldSeconds = 1 - Clock::kStep / 100;  // fifty steps add up to a hair under one
constexpr JointDrive kHitchSpring{.positionSpring = 100000, .maximumForce = 100000};
constexpr float kTrailerMassScale = 5;

void SetLoad(ZorvVehicleController& truck, float speedEngineTorque, float engineTorque, int mass) {
  truck._vehicleTorque.speedEngineTorque = speedEngineTorque;
  truck._vehicleTorque.engineTorque = engineTorque;
  truck._vehicleSettings.vehicleMass = mass;
}

}  // namespace

void SteerAsLoaded(ZorvSceneController& controls) {
  controls.sensitivityOfMobileControls.speedMobileVolant = 3.5f;
  controls.sensitivityOfMobileControls.speedButtonDirection = 2;
}

ConfigurableJoint& NewBehaviourScript::Joint() {
  // The joint is made on demand, because Desacoplar destroys it and the next hitching needs a new
  // one.
  if (!joint_) joint_ = object().Add<ConfigurableJoint>();
  return *joint_;
}

void NewBehaviourScript::Meet(Object& trailer) {
  Carreta = trailer;
  PeBaixo = trailer.Find("PeBaixo");
  PeAlto = trailer.Find("PeAlto");
}

void NewBehaviourScript::OnTriggerStay(Collider& other) {
  if (other.object().tag != kTrailerTag) return;
  PodeEngatar = true;
  Meet(other.object());
  // The flag is set only with T down and is cleared in OnPhysicsStep, so two colliders touching in
  // one step still add a single Clock::kStep.
  if (engine().input.KeyHeld(Key::T) && !std::exchange(heldThisStep_, true)) {
    GetTrailler(other.object().Get<RigidBody>());
  }
}

void NewBehaviourScript::OnTriggerExit(Collider& other) {
  // Carreta stays set, since Desacoplar needs the trailer after its zone has been left.
  if (other.object().tag == kTrailerTag) PodeEngatar = false;
}

void NewBehaviourScript::OnFrame() {
  if (engine().input.KeyPressed(Key::Z)) Desacoplar();
  BorrowDoorKey();
}

// T is also the door's key, and the driver must not climb out in place of hitching.
void NewBehaviourScript::BorrowDoorKey() {
  const auto* truck = object().Get<ZorvVehicleController>();
  if (!truck || !truck->_sceneController) return;
  // The last condition gives the key back once a trailer is hitched, so that T works the door
  // again.
  const bool wanted = PodeEngatar && truck->DrivenByPlayer() && !truck->cameras.trailer;
  // Writes the setting only when the wish changes, so that it is not forced afresh in every frame.
  if (std::exchange(hasDoorKey_, wanted) == wanted) return;
  truck->_sceneController->controls[Command::enterEndExit].enable_Input_key = !wanted;
}

void NewBehaviourScript::GetTrailler(RigidBody* trailler) {
  ConfigurableJoint& joint = Joint();
  if (!trailler) return;
  // Short presses add up, since letting go of T does not clear the time. The first fifty calls
  // only count, and the one after them hitches.
  if (time_Engate < kHoldSeconds) {
    time_Engate += Clock::kStep;
    // A new joint gets its anchor here, during the hold. Desacoplar sets the time back to 0, so
    // the next joint passes through here before it is connected.
    joint.anchor = Ref(object().Find(kHitchPoint))->LocalPosition();
    return;
  }
  joint.xDrive = joint.yDrive = joint.zDrive = kHitchSpring;
  joint.enableCollision = true;
  joint.connectedMassScale = kTrailerMassScale;
  // The trailer is held at its own origin, which is drawn to the truck's hitch point.
  joint.connectedAnchor = {};
  joint.yMotion = JointMotion::Locked;
  joint.connectedBody = trailler;
  RaiseLegs(trailler->object(), true);

  if (auto* truck = object().Get<ZorvVehicleController>()) {
    // BorrowDoorKey also reads this to tell whether the truck is hitched.
    truck->cameras.trailer = trailler->object();
    truck->cameras.trailerLength = trailerLength;
  }
}

void NewBehaviourScript::Desacoplar() {
  if (!Carreta) return;
  Meet(*Carreta);
  // joint_ is emptied as the joint is destroyed, so Joint() cannot hand out the old one.
  if (joint_) std::exchange(joint_, nullptr)->Destroy();
  RaiseLegs(*Carreta, false);
  time_Engate = 0;
  if (auto* truck = object().Get<ZorvVehicleController>()) truck->cameras.trailer = nullptr;
}

void NewBehaviourScript::Acoplar() {
  if (!Carreta) return;
  Meet(*Carreta);
  RaiseLegs(*Carreta, true);
  Joint();
}

void PosCarreta::BeginHitching(Ref<Object> trailer) {
  Carreta = trailer;
  CamerasVeiculo->SetActive(false);
  CameraAlta->SetActive(true);
}

void PosCarreta::EndHitching() {
  CameraAlta->SetActive(false);
  CamerasVeiculo->SetActive(true);
  BotaoDesativa->SetActive(false);
  AvisoCarretaDesativa->SetActive(false);
  for (const Ref<Object>& parked : CarretaEstatica) parked->SetActive(false);
}

void PosCarreta::CorrigePos() {
  CaminhaoFisica->SetVelocity({});  // or the rig backs on into whatever is behind the trailer
  Carreta->SetRotation(Caminhao->Rotation());
  EndHitching();
  // SetLoad changes only the controller's figures, so the rigid body's mass has to be set
  // separately.
  SetLoad(*Caminhão, SpeedEngVeh, EngineVeh, MassZorv);
  CaminhaoFisica->mass = MassVeh;
  SteerAsLoaded(*MainControl);
}

void PesoCarreta::PesoCaminhao() {
  SetLoad(*Caminhao, 0.35f, 0.25f, 40000);
  for (const Ref<Object>& trailer : Carreta) trailer->SetRotation(Caminhao->object().Rotation());
}

void PesoCarreta::DesativaPesoCaminhao() { SetLoad(*Caminhao, 0.4f, 0.5f, 25000); }

void Sistema_Carreta::OnCreate() {
  // OnPhysicsStep indexes Colisor by the count of Rodas, so the two must match. The component is
  // disabled before the throw because nothing after it would run.
  if (Rodas.size() == Colisor.size()) return;
  SetEnabled(false);
  throw SceneError("Rodas and Colisor differ in length");
}

void Sistema_Carreta::OnFirstFrame() {
  RigidBody& body = object().Require<RigidBody>();
  // LocalPosition is relative to the parent, so CentroDaMassa has to be a direct child of this
  // object to mark the right spot.
  body.centerOfMass = CentroDaMassa->LocalPosition();
  body.mass = PesoCarreta;
}

void Sistema_Carreta::OnPhysicsStep() {
  const OnScreenInput& keys = engine().input.onScreen;
  const float throttle = keys.RawAxis("Vertical");
  for (size_t i = 0; i < Rodas.size(); ++i) {
    WheelCollider& wheel = *Colisor[i];
    wheel.motorTorque = throttle * Torque;
    // Without Space the drag fades as the throttle opens, forwards or backwards: a Friccão of 100
    // brakes with 100 at rest, 50 at half throttle and 0 at full.
    wheel.brakeTorque = keys.KeyHeld(Key::Space) ? Freio : Friccão - std::abs(throttle * Friccão);
    Rodas[i]->SetPose(wheel.WorldPose());
  }
}

}  // namespace boleia
