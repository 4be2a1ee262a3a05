// The one component of a driving scene that hands the player's input to the driven vehicle, and
// decides who drives what.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "vehicle/controls/commands.h"

namespace boleia {

class AudioSource;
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

  ControlType selectControls = ControlType::windows;
  Controls controls;
  SensibilityControlsMobile sensitivityOfMobileControls;
  StartMode _StartingMode = StartMode::StartInTheVehicle;
  std::string startingVehicleName = "VehicleName";
  Ref<Object> player;  // on foot

  // Vehicles enter and leave the list by themselves.
  std::vector<Ref<Object>> vehicles;
  int currentVehicle = 0;
  Ref<ZorvVehicleController> vehicleCode;

  bool UsesTouch() const { return selectControls != ControlType::windows; }
};

}  // namespace boleia
