/*
 * Converts joysticks, buttons, the wheel or the tilt of the device into the five inputs that the
 * keyboard would otherwise give, and decides which widgets are visible. Find looks the widgets up
 * and has to run first. Read then branches on the control type: a joystick writes the throttle
 * directly, while the other types set a target that the inputs approach gradually.
 * EnableOrDisableButtons works from the same control type together with the driven vehicle and its
 * camera.
 */
#include "vehicle/controls/touch_controls.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/controls/touch_widgets.h"
#include "vehicle/controls/widget_lookup.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

using enum ZorvSceneController::ControlType;

constexpr float kLookRate = 5;  // per second
constexpr float kTiltGain = 2;  // full lock at 30 degrees

// Needs both buttons, and otherwise leaves the value as it was. Buttons held equally cancel out: 1
// - 1 = 0.
void ReadPair(const Ref<ZorvButton>& plus, const Ref<ZorvButton>& minus, float& value,
              float scale = 1) {
  if (plus && minus) value = (plus->buttonInput - minus->buttonInput) * scale;
}

// Covers a share of the remaining distance in each frame: at a delta of 0.02 s that is 5 * 0.02, a
// tenth. A missing stick leaves the look inputs unchanged.
void ReadLook(ZorvSceneController& owner, const Ref<Joystick>& stick, float scale, float delta) {
  if (!stick) return;
  owner.mouseXInput = Lerp(owner.mouseXInput, stick->joystickHorizontal * scale, kLookRate * delta);
  owner.mouseYInput = Lerp(owner.mouseYInput, stick->joystickVertical * scale, kLookRate * delta);
}

// Hides buttons for things this vehicle lacks, such as gear buttons and a handbrake when the gears
// are automatic. A command not named here is offered by every vehicle.
bool VehicleOffers(const ZorvVehicleController& vehicle, Command command) {
  using enum Command;
  switch (command) {
    case increasedGear:
    case decreasedGear:
    case handBrakeInput:
      return !vehicle.automaticGears;
    case flashesRightAlert:
    case flashesLeftAlert:
    case warningLightsInput:
      return vehicle.drelm_useWarningOrFlashingLights;
    case mainLightsInput:
      return vehicle.drelm_useMainLights;
    case headlightsInput:
      return vehicle.drelm_useHeadLights;
    case extraLightsInput:
      return vehicle.drelm_useExtraLights;
    case hornInput:
      return vehicle._sounds.hornSound != nullptr;
    case switchingCameras:
      return vehicle._cameras.vehicleCameras.size() > 1;
    case changeSuspensionHeight:
      return !vehicle._suspension.vehicleCustomHeights.empty();
    default:
      return true;
  }
}

// The tests go from general to particular. Reload and pause need no vehicle, getting in or out
// needs a player, and the rest need a driven vehicle, so Driving() must come before vehicleCode is
// dereferenced.
bool ButtonShown(const ZorvSceneController& owner, Command command) {
  if (!owner.UsesTouch() || !owner.controls[command].enable_Button_Mobile) return false;
  if (command == Command::reloadScene || command == Command::pause) return true;
  if (command == Command::enterEndExit) return static_cast<bool>(owner.player);
  return owner.Driving() && VehicleOffers(*owner.vehicleCode, command);
}

}  // namespace

void TouchControls::Find(const Object& owner) {
  if (Object* myCanvas = owner.Find("Canvas")) myCanvas->SetActive(true);
  joystickMove = FindWidget<Joystick>(owner, "Canvas/Default/JoystickM");
  joystickRotate = FindWidget<Joystick>(owner, "Canvas/Default/JoystickR");
  joystickCamera = FindWidget<Joystick>(owner, "Canvas/Default/ZorvJoystickCamera");
  buttonLeft = FindWidget<ZorvButton>(owner, "Canvas/Default/ZorvButtonLeft");
  buttonRight = FindWidget<ZorvButton>(owner, "Canvas/Default/ZorvButtonRight");
  buttonUp = FindWidget<ZorvButton>(owner, "Canvas/Default/ZorvButtonUp");
  buttonDown = FindWidget<ZorvButton>(owner, "Canvas/Default/ZorvButtonDown");
  buttonScrollUp = FindWidget<ZorvButton>(owner, "Canvas/Default/scrollUp");
  buttonScrollDown = FindWidget<ZorvButton>(owner, "Canvas/Default/scrollDown");
  // Without this picture the wheel is never set up and Picture() stays null, which is why its
  // users test that first.
  if (Object* picture = owner.Find("Canvas/Default/volant")) wheel.InitEventsSystem(*picture);
}

void TouchControls::Read(ZorvSceneController& owner) {
  const float delta = owner.engine().time.delta;
  const SensibilityControlsMobile& rates = owner.sensitivityOfMobileControls;
  if (owner.selectControls == mobileJoystick) {
    // With both sticks missing, the inputs keep their last values, the scroll wheel's included.
    if (!joystickMove && !joystickRotate) return;
    ReadMoveJoystick(owner, delta);
    ReadLook(owner, joystickRotate, rates.speedJoystickCamera, delta);
  } else {
    ReadSteeringAndPedals(owner, delta);
    ReadLook(owner, joystickCamera, rates._speedJoystickCamera, delta);
  }
  // Written outright and not eased, as scrolling is an amount for this frame: a button fully held
  // for 0.02 s at the default rate gives 0.02 * 0.5 = 0.01.
  ReadPair(buttonScrollUp, buttonScrollDown, owner.mouseScrollWheelInput,
           delta * rates.speedScrollWheelMobile);
}

// The throttle is the whole deflection, so that a turn costs no speed.
void TouchControls::ReadMoveJoystick(ZorvSceneController& owner, float delta) {
  if (!joystickMove) return;
  const Vec2 vectorDirJoystick = joystickMove->Axis();
  // A stick at (0.6, 0.8) has length 1, so the throttle is full while the steering heads for 0.6.
  // The sign of y chooses forwards or backwards.
  owner.verticalInput = std::min(Length(vectorDirJoystick), 1.0f) * Sign(vectorDirJoystick.y);
  owner.horizontalInput = Lerp(owner.horizontalInput, vectorDirJoystick.x,
                               owner.sensitivityOfMobileControls.speedJoystickMove * delta);
}

void TouchControls::ReadSteeringAndPedals(ZorvSceneController& owner, float delta) {
  const SensibilityControlsMobile& rates = owner.sensitivityOfMobileControls;
  // The wheel's rate serves for tilting too; only the buttons replace it.
  float steeringRate = rates.speedMobileVolant;
  if (owner.selectControls == mobileButton) {
    ReadPair(buttonRight, buttonLeft, ZorvbuttonHorizontal);
    steeringRate = rates.speedButtonDirection;
  } else if (owner.selectControls == mobileAcelerometer) {
    // A reading of 0.25 gives half lock, and 0.5 or more gives full lock.
    ZorvbuttonHorizontal = Clamp(owner.engine().input.Acceleration().x * kTiltGain, -1, 1);
  } else if (wheel.Picture()) {
    // The wheel has to spring back before its value is read, or the steering would lag a frame
    // behind the picture.
    wheel.Update(delta);
    ZorvbuttonHorizontal = wheel.GetClampedValue();
  }
  ReadPair(buttonUp, buttonDown, ZorvbuttonVertical);
  // The targets are members, so a control that is missing leaves the last target in force. With
  // the default rate of 5 and a delta of 0.02 s, the throttle covers a tenth of the way to its
  // target in each frame.
  owner.verticalInput =
      Lerp(owner.verticalInput, ZorvbuttonVertical, rates.speedButtonMove * delta);
  owner.horizontalInput = Lerp(owner.horizontalInput, ZorvbuttonHorizontal, steeringRate * delta);
}

void TouchControls::EnableOrDisableButtons(const ZorvSceneController& owner) {
  for (const CommandInfo& info : kCommands) {
    ShowWidget(owner.controls[info.command].button, ButtonShown(owner, info.command));
  }
  // Out of the vehicle the screen is as bare as it is for the keyboard.
  const auto type = owner.Driving() ? owner.selectControls : windows;
  // vehicleCode is read only for a touch type, which the line above allows only while driving. On
  // foot `type` is `windows`, so the comparisons with touch types below fail and hide their
  // widgets.
  const int camera = type != windows ? owner.vehicleCode->cameraTypeIndice : kCameraUnsteered;
  const bool looks = camera == kCameraOrbits || camera == kCameraLooksAround;
  // True for buttons, wheel and tilt, which share the up and down buttons as pedals and the
  // separate camera joystick.
  const bool pedals = type != windows && type != mobileJoystick;

  ShowWidget(joystickMove, type == mobileJoystick);
  ShowWidget(joystickRotate, type == mobileJoystick && looks);
  ShowWidget(joystickCamera, pedals && looks);
  ShowWidget(buttonScrollUp, camera == kCameraOrbits);
  ShowWidget(buttonScrollDown, camera == kCameraOrbits);
  ShowWidget(buttonLeft, type == mobileButton);
  ShowWidget(buttonRight, type == mobileButton);
  ShowWidget(buttonUp, pedals);
  ShowWidget(buttonDown, pedals);
  if (Object* picture = wheel.Picture()) picture->SetActive(type == mobileVolant);
}

}  // namespace boleia
