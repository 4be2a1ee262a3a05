/*
 * Runs a vehicle by passing the engine's callbacks on to a set of stages in a fixed order.
 * Enabling resets the driver and checks the wheels, and the first frame sets the stages up.
 * Physics steps then steer, drive and brake, while frames measure the speed and update engine,
 * sounds, lights and gauges. The stages hold a reference to the controller, whose public fields
 * carry the state between callbacks. Entering and leaving change the driver state, which decides
 * how much of this work is done.
 */
#include "vehicle/vehicle_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "engine/platform/preferences.h"
#include "vehicle/ai/ai_link.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/effects/damage.h"
#include "vehicle/effects/lights.h"
#include "vehicle/effects/skid_marks.h"
#include "vehicle/effects/smoke.h"
#include "vehicle/effects/sounds.h"
#include "vehicle/effects/speedometer.h"
#include "vehicle/stages/brakes.h"
#include "vehicle/stages/chassis.h"
#include "vehicle/stages/gearbox.h"
#include "vehicle/stages/stabilisers.h"
#include "vehicle/stages/steering.h"
#include "vehicle/stages/tyres.h"
#include "vehicle/stages/wheels.h"

namespace boleia {

// Members are built in the order written here, and that order matters: the drive takes the motor
// and the gearbox takes the drive, so each must come after what it refers to.
struct ZorvVehicleController::Stages {
  ZorvVehicleController& vehicle;
  Chassis chassis{vehicle};
  Wheels wheels{vehicle};
  Tyres tyres{vehicle};
  Motor motor{vehicle};
  Drive drive{vehicle, motor};
  Gearbox gearbox{vehicle, drive};
  BrakeSystem brakes{vehicle};
  Steering steering{vehicle};
  Stabilisers stabilisers{vehicle};
  AILink ai{vehicle};
  Damage damage{vehicle};
  VehicleSounds sounds{vehicle};
  VehicleLights lights{vehicle};
  Smoke smoke{vehicle};
  SkidMarks skidMarks{vehicle};
  Speedometer speedometer{vehicle};
};

// The pointer is the controller's last member, so the fields that the stages refer to exist before
// them and outlive them.
ZorvVehicleController::ZorvVehicleController() : stages_(new Stages{*this}) {}
// Defined here because deleting the stages needs their complete type, which the header only
// declares.
ZorvVehicleController::~ZorvVehicleController() = default;

void ZorvVehicleController::OnEnable() {
  _vehicleState = ControlState::isNull;
  JoinSceneController();
  // The flag outlives this call, so that OnFirstFrame also skips its setup when a main wheel is
  // missing.
  _error = !stages_->wheels.HasMainWheels();
  if (_error) {
    LogError(
        "The vehicle {} must have at least the four main wheels associated with its variables, "
        "within class '_wheels'.",
        object().name);
    object().SetActive(false);
    return;
  }
  // Being deactivated ends a start or a shift half-way.
  youCanCall = true;
  changinGears = changinGearsAuto = false;
  hornIsOn = false;
  _AISettings._AIisInControl = false;
  stages_->wheels.ConfigureSubsteps();
  // Pairs with RestoreShape in OnDisable, so each spell of being enabled starts by recording the
  // shape that its end puts back.
  stages_->damage.RememberShape();
  if (!activeTerrain_optional) activeTerrain_optional = engine().physics.ActiveTerrain();
}

void ZorvVehicleController::OnFirstFrame() {
  // Comes before the error check, so it is read even for a vehicle with missing wheels. Any stored
  // value other than 1 counts as no.
  _sounds.PodePenteTurbina = engine().prefs.GetInt("PenteTurbina") == 1;
  if (_error) return;
  // The scene may have made its terrain after its vehicles.
  if (!activeTerrain_optional) activeTerrain_optional = engine().physics.ActiveTerrain();
  // The cameras are prepared first because SetValues already switches one on or off.
  cameras.SetCameras();
  SetValues();
  stages_->wheels.SetWheelCollidersOnStart();
  stages_->sounds.SetUp();
  stages_->smoke.DisableParticles();
  stages_->lights.SetUp();
  stages_->skidMarks.SetSkidMarksValues();
}

void ZorvVehicleController::SetValues() {
  indexCamera = 0;
  // A driver may have got in before the first frame. Only a player gets a view; with an AI or
  // nobody the vehicle's cameras stay off.
  EnableCameras(DrivenByPlayer() ? indexCamera : VehicleCameras::kNone);
  handBrakeTrue = _vehicleSettings.startBraking;
  stages_->chassis.SetUp();
  stages_->motor.SetUp();
  stages_->steering.SetUp();
  stages_->damage.SetUp();
  stages_->speedometer.SetUp();
}

void ZorvVehicleController::OnPhysicsStep() {
  Stages& stages = *stages_;
  // Wheel contacts are checked before the rest, as the tyre loop below depends on isGrounded.
  stages.wheels.CheckGroundedWheelsOnFixedUpdate();
  if (Driven()) {
    stages.steering.VehicleSteeringWheel();
    stages.wheels.SetGeneralSuspensionHeight();
  }
  stages.brakes.StabilizeMotorBrakeForce();
  // KMh is worked out in OnFrame, so several physics steps within one frame all see the same
  // answer here.
  if (Moving()) {
    stages.wheels.SetWheelCollidersFrictionFixedUpdate();
    stages.stabilisers.Stabilize();
  }
  stages.drive.ApplyTorque();
  stages.brakes.Brakes();
  stages.stabilisers.PressDown();
  // A vehicle that rolls on after its driver has left still gets tyre forces; one that stands
  // empty is spared the work.
  if (_vehiclePhysicStabilizers.stabilizeTireSlips && (Driven() || Moving())) {
    for (const WheelClass& wheel : _wheels) {
      if (wheel.isGrounded) stages.tyres.SetWheelForces(*wheel.wheelCollider);
    }
  }
  stages.damage.ApplyDents();
  stages.stabilisers.ApplyCoastingDrag();
  if (Driven()) stages.brakes.ApplyAbsForce();
}

// The first wheel speaks for the whole vehicle. The result is zero when that wheel is in the air,
// when the ground has no body, or when the body is not kinematic, so a loose object under the
// wheel does not count as a deck.
Vec3 ZorvVehicleController::DeckVelocity() const {
  if (wheelColliderList.empty() || !wheelColliderList[0]->IsGrounded()) return {};
  const Ref<Collider> ground = wheelColliderList[0]->GroundHit().collider;
  const RigidBody* deck = ground ? ground->AttachedBody() : nullptr;
  return deck && deck->isKinematic ? deck->Velocity() : Vec3(0);
}

void ZorvVehicleController::OnFrame() {
  Stages& stages = *stages_;
  // Repeated every frame, so an AI cannot be left in manual gears.
  if (DrivenByAI()) automaticGears = true;
  // Measured before the stages run, so they see this frame's speed. A truck moving at 8 m/s on a
  // ferry that does 5 m/s the same way counts as doing 3 m/s, and one parked on it as standing
  // still.
  KMh = Length(zorv_Rigidbody->Velocity() - DeckVelocity()) * kKmhPerMps;
  stages.wheels.DiscoverAverageRpm();
  stages.motor.FollowDriver();
  stages.sounds.VehicleSoundsFunction();
  stages.lights.LightsManager();
  stages.wheels.UpdateWheelMeshes();
  stages.smoke.ParticlesEmitter();
  if (Driven() && automaticGears) stages.gearbox.AutomaticGears();
  stages.motor.VehicleRPMFunction();
  stages.motor.FuelManager();
  stages.speedometer.SpeedometerAndOthers();
  stages.chassis.ShowDriver();
  if (_AISettings._enableTheUseOfAI) stages.ai.VehicleAIUpdate();
}

void ZorvVehicleController::OnAfterFrame() {
  stages_->skidMarks.CheckGroundForSKidMarks();
  cameras.CamerasManager();
}

void ZorvVehicleController::OnCollisionEnter(const Collision& collision) {
  // Contacts that do not count as a crash end here, without shake, damage or sound.
  if (!stages_->damage.IsCrash(collision)) return;
  cameras.ShakeOnImpact();
  stages_->damage.Suffer(collision);
  stages_->sounds.PlayCrash();
}

void ZorvVehicleController::OnDisable() {
  stages_->damage.RestoreShape();
  if (_AISettings._enableTheUseOfAI && DrivenByAI()) {
    // Control is withdrawn before the exit, so the AI commands, which check it, do nothing from
    // here on.
    _AISettings._AIisInControl = false;
    ExitTheVehicle();
  }
}

void ZorvVehicleController::JoinSceneController() {
  Scene& scene = engine().scene;
  _sceneController = scene.Find<ZorvSceneController>();
  // An existing controller is preferred, and one is made only if a template is set. With neither
  // the pointer stays null, and the users of it in this class check for that.
  if (!_sceneController && _mainSceneControl) {
    Object& made = scene.Instantiate(_mainSceneControl);
    made.name = "MainControl";
    _sceneController = made.Require<ZorvSceneController>();
  }
  if (!_sceneController) return;
  auto& vehicles = _sceneController->vehicles;
  // Enabling can happen many times, but the vehicle must be listed once.
  if (std::ranges::count(vehicles, Ref(object())) == 0) vehicles.push_back(object());
}

void ZorvVehicleController::OnDestroy() {
  EnableCameras(VehicleCameras::kNone);  // a chase camera is no child of the vehicle
  if (!_sceneController) return;
  auto& vehicles = _sceneController->vehicles;
  const auto entry = std::ranges::find(vehicles, Ref(object()));
  const bool listed = entry != vehicles.end();
  int& current = _sceneController->currentVehicle;
  // Keeps the index on the same vehicle when an earlier one goes: with current at 2, removing
  // entry 1 gives 1. Removing the current entry 1 selects 0, and the index never drops below 0.
  // This must precede the erase, which invalidates the iterator.
  if (!listed || current >= entry - vehicles.begin()) current = std::max(current - 1, 0);
  if (listed) vehicles.erase(entry);
}

void ZorvVehicleController::EnterInVehicle(bool _isPlayer) {
  // A player in the seat blocks everyone, and an AI blocks only another AI.
  if (DrivenByPlayer() || (DrivenByAI() && !_isPlayer)) return;
  _vehicleState = _isPlayer ? ControlState::isPlayer : ControlState::isAI;
  EnableCameras(_isPlayer ? indexCamera : VehicleCameras::kNone);
  if (_isPlayer) return;
  // Only an AI gets this far. It has no one to shift or release the hand brake for it, so both are
  // settled on entry.
  automaticGears = true;
  handBrakeSoundWasPlayed = true;
  handBrakeTrue = false;
}

void ZorvVehicleController::ExitTheVehicle() {
  if (!Driven()) return;
  _vehicleState = ControlState::isNull;
  EnableCameras(VehicleCameras::kNone);
  // With manual gears the hand brake stays as the driver left it.
  if (automaticGears) handBrakeTrue = handBrakeSoundWasPlayed = true;
}

void ZorvVehicleController::SaveFuel() {
  engine().prefs.SetFloat(NomeParaSalvar, currentFuelLiters);
}

void ZorvVehicleController::StartEngine() {
  if (!youCanCall || currentFuelLiters <= 0) return;
  // The pitch is set before the routine starts, and only if the vehicle has an engine sound and a
  // source to play it.
  if (_sounds.engineSound && engineSoundAUD) engineSoundAUD->pitch = kCrankingPitch;
  StartRoutine(stages_->motor.StartEngineCoroutine(true));
}

void ZorvVehicleController::StopEngine() {
  StartRoutine(stages_->motor.StartEngineCoroutine(false));
}

Routine ZorvVehicleController::ChangeGears(int gear) { return stages_->gearbox.ChangeGears(gear); }

}  // namespace boleia
