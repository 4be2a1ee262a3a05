// A drivable vehicle: its tuning, its inputs and the state that others may look at. The work is
// done by stages, one to a file; vehicle_controller.cpp puts them in order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "vehicle/cameras/vehicle_cameras.h"
#include "vehicle/settings/ai_settings.h"
#include "vehicle/settings/damage_settings.h"
#include "vehicle/settings/drivetrain_settings.h"
#include "vehicle/settings/ground_settings.h"
#include "vehicle/settings/handling_settings.h"
#include "vehicle/settings/light_settings.h"
#include "vehicle/settings/sound_settings.h"
#include "vehicle/settings/speedometer_settings.h"
#include "vehicle/settings/trace_settings.h"
#include "vehicle/settings/wheel_settings.h"

namespace boleia {

class RigidBody;
class Terrain;
class ZorvSceneController;
enum class Shader;

// Belongs on the vehicle's root, beside its RigidBody.
class ZorvVehicleController final : public Component {
 public:
  enum class ControlState { isNull, isAI, isPlayer };
  enum class GroundDetectionMode { Tag, PhysicMaterial, TerrainTextureIndices, All };
  enum class Side { Right, Left };
  static constexpr int kReverse = -1;
  static constexpr int kNeutral = 0;

  // Settings.

  bool automaticGears = true;
  VehicleSubstepsClass substeps;
  std::vector<Ref<Object>> doorPosition;  // where the player gets in and out
  VehicleCamerasClass _cameras;
  TorqueAdjustmentClass _vehicleTorque;
  SuspensionAdjustmentClass _suspension;
  VehiclePhysicsStabilizersClass _vehiclePhysicStabilizers;
  VehicleBrakesClass _brakes;
  VehicleAdjustmentClass _vehicleSettings;
  VolantSettingsClass _steeringWheel;
  FuelAdjustmentClass _fuel;
  VehicleDamageClass _damage;
  VehicleWheelsClass _wheels;
  VehicleLightsClass _lights;
  VehicleSoundsClass _sounds;
  VehicleGroundSoundsClass _groundSounds;
  SpeedometerAndOthersClass _speedometer;
  VehicleParticlesClass _particles;
  Template wheelDustParticle;  // makes a wheel's ParticleSystem; without it there is no dust
  std::vector<DustParticleClass> _groundParticles;
  VehicleSkidMarksClass _skidMarks;
  std::optional<Shader> skidMarksShader;  // without it there are no marks
  GroundDetectionMode _groundDetection = GroundDetectionMode::All;
  Ref<Terrain> activeTerrain_optional;  // the scene's, if left empty
  GroundFrictionClass _groundFriction;
  VehicleAISettings _AISettings;
  Template _mainSceneControl;  // makes the scene controller if the scene has none
  std::string NomeParaSalvar;  // the preference key of this vehicle's fuel
  int TempoParaSalvar = 5;     // s between saves of it

  // Inputs, written every frame by whoever drives.

  float verticalInput = 0;    // 1 throttle, -1 brake or reverse
  float horizontalInput = 0;  // 1 right, -1 left
  float mouseXInput = 0;
  float mouseYInput = 0;
  float mouseScrollWheelInput = 0;

  // State.

  ControlState _vehicleState = ControlState::isNull;
  bool _error = false;  // a main wheel is missing
  Ref<ZorvSceneController> _sceneController;
  Ref<RigidBody> zorv_Rigidbody;
  std::vector<Ref<WheelCollider>> wheelColliderList;  // in the order of _wheels
  float vehicleScale = 0;
  float KMh = 0;        // never negative
  float mediumRPM = 0;  // of the wheels on the ground; negative when rolling backwards
  int groundedWheels = 0;
  bool colliding = false;
  float vehicleLife = 0;

  bool theEngineIsRunning = false;
  bool youCanCall = false;   // no start or stop is under way
  float pitchAUDforRPM = 1;  // kIdlePitch up to _sounds.speedOfEngineSound while running
  float currentFuelLiters = 0;
  int currentGear = kNeutral;
  bool changinGears = false;      // a shift that the driver asked for is under way
  bool changinGearsAuto = false;  // an automatic one is

  bool handBrakeTrue = false;
  bool isBraking = false;    // the foot brake acts
  bool brakingAuto = false;  // it does so by itself, to hold the vehicle still

  float volantDir_horizontalInput = 0;  // the steering asked for, -1..1
  float finalAngleDegress = 0;          // the angle that the steered wheels get

  bool hornIsOn = false;
  bool enableEngineSound = false;  // from the beginning of a start to that of a stop
  bool handBrakeSoundWasPlayed = false;
  Ref<AudioSource> engineSoundAUD;

  bool lowLightOn = false;
  bool highLightOn = false;
  float brakeLightsIntensity = 0;  // the tail lights' glow
  bool headlightsOn = false;
  bool extraLightsOn = false;
  bool alertOn = false;
  bool rightBlinkersOn = false;
  bool leftBlinkersOn = false;
  bool disableBlinkers1 = false;  // the blinker will cancel itself after the turn
  bool disableBlinkers2 = false;  // the turn has been made
  // The lights that this vehicle has.
  bool drelm_useMainLights = false;
  bool drelm_useHeadLights = false;
  bool drelm_useExtraLights = false;
  bool drelm_useWarningOrFlashingLights = false;

  int indexCamera = 0;
  int cameraTypeIndice = 0;
  VehicleCameras cameras{*this};

  ZorvVehicleController();
  ~ZorvVehicleController() override;

  bool Driven() const { return _vehicleState != ControlState::isNull; }
  bool DrivenByPlayer() const { return _vehicleState == ControlState::isPlayer; }
  bool DrivenByAI() const { return _vehicleState == ControlState::isAI; }
  bool Moving() const { return KMh > 0.1f; }
  // 1 when intact.
  float LifeShare() const { return Ratio(vehicleLife, _damage.damageSupported); }
  // Of a ferry under the wheels: being carried is not driving.
  Vec3 DeckVelocity() const;

  // The player may take over from an AI; otherwise the seat must be free.
  void EnterInVehicle(bool _isPlayer);
  void ExitTheVehicle();
  void EnableCameras(int nextIndex) { cameras.EnableCameras(nextIndex); }
  void SaveFuel();

  // The driver's commands.

  // Does nothing with an empty tank, or while a start or a stop is under way.
  void StartEngine();
  void StopEngine();
  // For StartRoutine.
  Routine ChangeGears(int gear);
  void NextSuspensionHeight();
  // Off, low, high.
  void CycleMainLights();
  // Does nothing while the hazard lights are on.
  void ToggleBlinker(Side side);
  void ToggleHazardLights();

  // The same for a computer driver. They do nothing unless it is in control.

  void AIHornInput();
  void AISuspensionHeight();
  void AIMainLights();
  void AIHeadLights();
  void AIFlashesRightAlert();
  void AIFlashesLeftAlert();
  void AIWarningLight();
  void AIExtraLights();

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision&) override { colliding = true; }
  void OnCollisionExit(const Collision&) override { colliding = false; }

 private:
  struct Stages;

  void JoinSceneController();
  void SetValues();
  std::unique_ptr<Stages> stages_;
};

}  // namespace boleia
