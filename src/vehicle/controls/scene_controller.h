// The one component of a driving scene that hands the player's input to the driven vehicle, and
// decides who drives what. Getting in and out is in boarding.cpp, the commands in commands.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "vehicle/controls/commands.h"
#include "vehicle/controls/touch_controls.h"

namespace boleia {

class AudioSource;
class Text;
class ZorvVehicleController;

// How quickly the inputs follow the on-screen controls, per second.
struct SensibilityControlsMobile {
  float speedScrollWheelMobile = 0.5f;
  float speedJoystickMove = 5;
  float speedJoystickCamera = 0.4f;  // a scale, of the look joystick
  float speedButtonMove = 5;
  float speedButtonDirection = 5;
  float _speedJoystickCamera = 0.4f;  // a scale, of the camera joystick
  float speedMobileVolant = 10;
};

class ZorvSceneController : public Component {
 public:
  enum class ControlType {
    windows,  // keyboard and mouse
    mobileJoystick,
    mobileButton,
    mobileVolant,
    mobileAcelerometer,
  };
  enum class StartMode { StartInThePlayer, StartInTheVehicle, AIInControl };

  // Settings.

  // The axes that `windows` reads.
  std::string _verticalInput = "Vertical";
  std::string _horizontalInput = "Horizontal";
  std::string _mouseXInput = "Mouse X";
  std::string _mouseYInput = "Mouse Y";
  std::string _mouseScrollWheelInput = "Mouse ScrollWheel";
  ControlType selectControls = ControlType::windows;  // may change in any frame
  Controls controls;
  SensibilityControlsMobile sensitivityOfMobileControls;
  StartMode _StartingMode = StartMode::StartInTheVehicle;
  std::string startingVehicleName = "VehicleName";
  Ref<Object> player;      // on foot; without one, nobody gets in or out
  float minDistance = 3;   // m from a door, to get in
  bool pressKeyUI = true;  // say so when one is within reach
  bool disableVehicleByDistance = true;
  float distanceDisable = 500;  // m
  Ref<AudioSource> Handbrakes;  // played by the on-screen handbrake
  Ref<Object> On, Off;          // what the on-screen engine button will do next

  // State.

  float verticalInput = 0;
  float horizontalInput = 0;
  float mouseXInput = 0;
  float mouseYInput = 0;
  float mouseScrollWheelInput = 0;
  // Vehicles enter and leave the list by themselves.
  std::vector<Ref<Object>> vehicles;
  int currentVehicle = 0;
  Ref<ZorvVehicleController> vehicleCode;
  bool blockedInteraction = false;  // the player has only just got in or out
  bool pause = false;
  bool error = false;  // set up wrongly, and so doing nothing
  TouchControls touch;

  bool UsesTouch() const { return selectControls != ControlType::windows; }
  // The player is at the wheel of `vehicleCode`.
  bool Driving() const;
  bool OnFoot() const;
  ZorvVehicleController& VehicleAt(int index) const;
  // What a command's on-screen button does.
  void PressButton(Command command);
  void ShowEngineSwitch(bool running);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void CheckEqualKeyCodes();
  void RefuseRivals();
  void InitializeUI();
  void ReadKeyboard();
  void SetCurrentVehicleInputs();
  void SwitchOffFarVehicles(const Object& centre);

  // boarding.cpp
  void StartWithVehicles();
  void SetUpFirstVehicleOnRunTime();
  void StartDriven(bool byPlayer);
  void EnterOrLeave();
  void Enter();
  void Leave();
  int VehicleWithinReach() const;
  bool CheckObstacles(const Object& vehicleDoor) const;
  Routine WaitToInteract();
  Routine WaitToCheckDistance(bool isInsideTheCar);

  // commands.cpp
  void SetVoidsOnMobileButtons();
  bool KeyGiven(Command command) const;
  void RunSceneKeys();
  void RunVehicleKeys();
  void Reload();

  Ref<Text> enterOrExitVehicleText;
  std::string sceneName;
  bool enterAndExitBoolMobile = false;  // the button has asked to get in or out
  bool enterAndExitTextBool = false;    // WaitToCheckDistance is running
  bool reloading_ = false;
  float timerOptimizationLoop = 0;  // s since far vehicles were looked for
  size_t lastCountOfList = 0;
};

}  // namespace boleia
