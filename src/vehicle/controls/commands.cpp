// What the scene controller does with each command, given by key or by button.
#include "vehicle/controls/commands.h"

#include "ads/ad_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

// Some keys get a legend of their own, partly in Portuguese; the others fall back on KeyName.
std::string KeyLegend(Key key) {
  if (key == Key::Space) return "Espaço";
  if (key == Key::LeftShift) return "Shift";
  if (key == Key::LeftControl) return "Ctrl";
  if (key == Key::Mouse0) return "Mouse";
  if (key == Key::Mouse2) return "Rolagem";
  return std::string(KeyName(key));
}
namespace {

using enum Command;

constexpr float kPauseEase = Clock::kStep * 5;  // of the remaining way, each frame
constexpr float kPauseSnap = 1e-3f;             // easing alone would never arrive

// The order matters when several keys go down in one frame.
constexpr Command kVehicleKeys[] = {
    manualOrAutoGears, handBrakeInput,   increasedGear,          decreasedGear,    hornInput,
    switchingCameras,  startTheVehicle,  changeSuspensionHeight, mainLightsInput,  headlightsInput,
    flashesRightAlert, flashesLeftAlert, warningLightsInput,     extraLightsInput,
};

void Toggle(bool& flag) { flag = !flag; }

// Ignores a step past either end: with 5 gears, a step up from 5 asks for 6 and is dropped. A step
// during a gear change is dropped too, not queued.
void Shift(ZorvVehicleController& vehicle, int step) {
  const int gear = vehicle.currentGear + step;
  if (gear < ZorvVehicleController::kReverse || gear > vehicle._vehicleTorque.numberOfGears) return;
  if (!vehicle.changinGears) vehicle.StartRoutine(vehicle.ChangeGears(gear));
}

// With three cameras, index 2 is followed by 0. With none the index becomes 0, and EnableCameras
// returns at once.
void NextCamera(ZorvVehicleController& vehicle) {
  const int next = vehicle.indexCamera + 1;
  vehicle.indexCamera = next < std::ssize(vehicle._cameras.vehicleCameras) ? next : 0;
  vehicle.EnableCameras(vehicle.indexCamera);
}

void TurnIgnition(ZorvVehicleController& vehicle) {
  if (vehicle.youCanCall) vehicle.theEngineIsRunning ? vehicle.StopEngine() : vehicle.StartEngine();
}

void DestroyBanner(const Scene& scene) {
  const AdManager* ads = scene.Find<AdManager>();
  if (ads && ads->BannerST) ads->BannerST->DestroyBannerAd();
}

void Apply(Command command, ZorvVehicleController& vehicle) {
  using Side = ZorvVehicleController::Side;
  // clang-format off
  switch (command) {
    case manualOrAutoGears:      return Toggle(vehicle.automaticGears);
    case increasedGear:          return Shift(vehicle, 1);
    case decreasedGear:          return Shift(vehicle, -1);
    case flashesRightAlert:      return vehicle.ToggleBlinker(Side::Right);
    case flashesLeftAlert:       return vehicle.ToggleBlinker(Side::Left);
    case mainLightsInput:        return vehicle.CycleMainLights();
    case extraLightsInput:       return Toggle(vehicle.extraLightsOn);
    case headlightsInput:        return Toggle(vehicle.headlightsOn);
    case warningLightsInput:     return vehicle.ToggleHazardLights();
    case startTheVehicle:        return TurnIgnition(vehicle);
    case hornInput:              vehicle.hornIsOn = true; return;
    case handBrakeInput:         return Toggle(vehicle.handBrakeTrue);
    case switchingCameras:       return NextCamera(vehicle);
    case changeSuspensionHeight: return vehicle.NextSuspensionHeight();
    // Listed one by one instead of under a default, so that compilers which check switches over
    // enums can point out a new command. PressButton does pass pause and enterEndExit on to here
    // while driving.
    case reloadScene: case pause: case enterEndExit: return;  // not the vehicle's business
  }
  // clang-format on
}

}  // namespace

void ZorvSceneController::SetVoidsOnMobileButtons() {
  for (const CommandInfo& info : kCommands) {
    CommandBinding& binding = controls[info.command];
    if (!binding.button) {
      // Without a button there is nothing to press, and PressButton turns the command down by this
      // same flag.
      binding.enable_Button_Mobile = false;
      continue;
    }
    // Clearing first keeps a second call from leaving two handlers, which would make one press
    // toggle a thing on and straight off again.
    binding.button->onClick.Clear();
    // info can be captured by reference because kCommands lives as long as the program.
    binding.button->onClick.Add([self = Ref(*this), &info] { self->PressButton(info.command); });
  }
}

void ZorvSceneController::PressButton(Command command) {
  if (command == enterEndExit) DestroyBanner(engine().scene);
  if (error || !controls[command].enable_Button_Mobile) return;
  if (command == reloadScene) return Reload();
  // Only files a request; EnterOrLeave picks it up and decides whether the player gets in or out.
  if (command == enterEndExit) enterAndExitBoolMobile = true;
  if (command == Command::pause) {
    Toggle(pause);
    // The button changes the clock at once, whereas the key leaves it to RunSceneKeys to ease.
    // Both go by the same pause flag, so the easing finds its target already reached.
    engine().time.scale = pause ? 0 : 1;
  }
  if (command == handBrakeInput && vehicleCode && Handbrakes) Handbrakes->Play();
  if (!Driving()) return;
  if (command == startTheVehicle && vehicleCode->youCanCall) {
    // Asked before Apply switches the engine, hence the negation: with the engine still off, the
    // display already changes to Off, the control for a running engine.
    ShowEngineSwitch(!vehicleCode->theEngineIsRunning);
  }
  Apply(command, *vehicleCode);
}

void ZorvSceneController::ShowEngineSwitch(bool running) {
  if (On) On->SetActive(!running);
  if (Off) Off->SetActive(running);
}

bool ZorvSceneController::KeyGiven(Command command) const {
  return controls[command].enable_Input_key && engine().input.KeyPressed(controls[command].key);
}

// These work on foot and with any kind of controls.
void ZorvSceneController::RunSceneKeys() {
  if (KeyGiven(reloadScene)) Reload();
  // With the pause key disabled the clock is left alone here, and the scale set by PressButton
  // stands.
  if (!controls[Command::pause].enable_Input_key) return;
  if (KeyGiven(Command::pause)) Toggle(pause);
  float& scale = engine().time.scale;
  const float target = pause ? 0 : 1;
  // On the way to 0 the scale shrinks by a share of itself each time; below 0.001 it is set to
  // exactly 0.
  scale = std::abs(target - scale) < kPauseSnap ? target : Lerp(scale, target, kPauseEase);
}

void ZorvSceneController::RunVehicleKeys() {
  ZorvVehicleController& vehicle = *vehicleCode;
  for (const Command command : kVehicleKeys) {
    // The flag is read anew for each key. As manualOrAutoGears comes first in kVehicleKeys,
    // pressing it together with increasedGear in automatic mode goes to manual and then shifts up.
    if (vehicle.automaticGears && (command == increasedGear || command == decreasedGear)) continue;
    if (vehicle.automaticGears && command == handBrakeInput) {
      const CommandBinding& binding = controls[command];
      // In automatic mode the brake follows the key, so letting go releases it; in manual mode the
      // branch below toggles it on each press.
      vehicle.handBrakeTrue = binding.enable_Input_key && engine().input.KeyHeld(binding.key);
    } else if (KeyGiven(command)) {
      Apply(command, vehicle);
    }
  }
}

void ZorvSceneController::Reload() {
  reloading_ = true;
  engine().scene.Load(sceneName);
}

}  // namespace boleia
