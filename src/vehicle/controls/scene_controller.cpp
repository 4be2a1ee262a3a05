/*
 * Runs a driving scene frame by frame: takes input from the keyboard or the on-screen controls,
 * settles who is in which vehicle and passes five inputs to the driven one. OnCreate checks the
 * setup and raises `error`, after which OnFirstFrame switches the vehicles off and OnFrame does no
 * more than keep the player active. Within OnFrame the inputs are read first and handed over after
 * boarding, so they reach the vehicle that is driven once any change is done.
 */
#include "vehicle/controls/scene_controller.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "vehicle/controls/widget_lookup.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr float kFarCheckPeriod = 0.2f;  // s

}  // namespace

bool ZorvSceneController::Driving() const { return vehicleCode && vehicleCode->DrivenByPlayer(); }

bool ZorvSceneController::OnFoot() const { return player && player->Active(); }

ZorvVehicleController& ZorvSceneController::VehicleAt(int index) const {
  return vehicles.at(index)->Require<ZorvVehicleController>();
}

void ZorvSceneController::OnCreate() {
  CheckEqualKeyCodes();
  RefuseRivals();
}

void ZorvSceneController::CheckEqualKeyCodes() {
  const auto keyOf = [this](const CommandInfo& info) { return controls[info.command].key; };
  for (const CommandInfo& info : kCommands) {
    // Each command counts itself, so a key of its own gives 1. Two commands sharing a key give 2
    // and are reported once each.
    if (std::ranges::count(kCommands, keyOf(info), keyOf) == 1) continue;
    LogError(
        "There are similar commands in the 'controls' list. Use different keys for each command.");
    error = true;
  }
}

void ZorvSceneController::RefuseRivals() {
  const auto all = engine().scene.FindAll<ZorvSceneController>();
  if (all.size() < 2) return;
  LogError(
      "Only one controller is allowed per scene, otherwise the controllers would conflict with "
      "each other.");
  error = true;
  // This one is switched off as well, so that no controller wins by being created first.
  for (ZorvSceneController* controller : all) controller->object().SetActive(false);
}

void ZorvSceneController::OnFirstFrame() {
  if (error) {
    for (auto* vehicle : engine().scene.FindAll<ZorvVehicleController>()) {
      vehicle->object().SetActive(false);
    }
    return;
  }
  // The widgets have to be found before EnableOrDisableButtons below can show or hide them.
  InitializeUI();
  if (!vehicles.empty()) StartWithVehicles();
  if (player && _StartingMode == StartMode::StartInThePlayer) player->SetActive(true);
  touch.EnableOrDisableButtons(*this);
  lastCountOfList = vehicles.size();
}

void ZorvSceneController::InitializeUI() {
  touch.Find(object());
  enterOrExitVehicleText = FindWidget<Text>(object(), "Canvas/Default/enterVehicleText");
  if (enterOrExitVehicleText) {
    enterOrExitVehicleText->text = fmt::format("Press '{}' to enter the vehicle.",
                                               KeyName(controls[Command::enterEndExit].key));
    enterOrExitVehicleText->SetEnabled(false);
  }
  sceneName = engine().scene.Name();
  SetVoidsOnMobileButtons();
}

void ZorvSceneController::OnFrame() {
  if (error || vehicles.empty()) {
    // Zero marks that the list was empty, so that a single vehicle arriving later is set up as the
    // first one.
    lastCountOfList = 0;
    if (player) player->SetActive(true);
    return;
  }
  if (vehicles.size() == 1 && lastCountOfList == 0) {
    SetUpFirstVehicleOnRunTime();
    lastCountOfList = 1;
  }
  UsesTouch() ? touch.Read(*this) : ReadKeyboard();
  RunSceneKeys();

  // Looked up again each frame, since the list changes at run time and the vehicle switcher writes
  // currentVehicle directly.
  vehicleCode = VehicleAt(currentVehicle);
  // Taken before EnterOrLeave, which may change the answer. The distance checks below work from
  // the state before boarding.
  const bool wasDriving = Driving();
  touch.EnableOrDisableButtons(*this);
  EnterOrLeave();
  if (player && !enterAndExitTextBool) StartRoutine(WaitToCheckDistance(wasDriving));
  SetCurrentVehicleInputs();
  // The player is dereferenced only when nobody was driving, and then the condition has shown that
  // there is one.
  if (wasDriving || player) SwitchOffFarVehicles(wasDriving ? vehicleCode->object() : *player);
}

// The next scene may have no controller to start the clock again.
void ZorvSceneController::OnDestroy() {
  if (!reloading_ || !controls[Command::pause].enable_Input_key) engine().time.scale = 1;
}

void ZorvSceneController::ReadKeyboard() {
  const Input& input = engine().input;
  verticalInput = Clamp(input.Axis(_verticalInput), -1, 1);
  horizontalInput = Clamp(input.Axis(_horizontalInput), -1, 1);
  mouseXInput = input.Axis(_mouseXInput);
  mouseYInput = input.Axis(_mouseYInput);
  mouseScrollWheelInput = input.Axis(_mouseScrollWheelInput);
}

void ZorvSceneController::SetCurrentVehicleInputs() {
  if (!Driving()) return;
  ZorvVehicleController& vehicle = *vehicleCode;
  vehicle.verticalInput = verticalInput;
  vehicle.horizontalInput = horizontalInput;
  vehicle.mouseXInput = mouseXInput;
  vehicle.mouseYInput = mouseYInput;
  vehicle.mouseScrollWheelInput = mouseScrollWheelInput;
  if (!UsesTouch()) {
    RunVehicleKeys();
  } else if (vehicle.automaticGears) {
    vehicle.handBrakeTrue = false;  // its button is hidden
  }
}

void ZorvSceneController::SwitchOffFarVehicles(const Object& centre) {
  if (!disableVehicleByDistance) return;
  // With frames of 0.03 s the check runs on the seventh, at 0.21 s. It also switches vehicles back
  // on once they are nearer than distanceDisable.
  timerOptimizationLoop += engine().time.delta;
  if (timerOptimizationLoop <= kFarCheckPeriod) return;
  timerOptimizationLoop = 0;
  for (const Ref<Object>& vehicle : vehicles) {
    vehicle->SetActive(Distance(vehicle->Position(), centre.Position()) < distanceDisable);
  }
}

}  // namespace boleia
