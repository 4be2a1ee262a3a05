// The driver's commands, and the key and on-screen button that give each.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/input/keys.h"
#include "engine/scene/ref.h"

namespace boleia {

class Button;

// The values count up from 0 without gaps and index both kCommands and the bindings. A new command
// needs a row at the same place in kCommands, a case in Apply and, if a key is to give it to the
// vehicle, an entry in kVehicleKeys.
enum class Command {
  manualOrAutoGears,
  increasedGear,
  decreasedGear,
  flashesRightAlert,
  flashesLeftAlert,
  mainLightsInput,
  extraLightsInput,
  headlightsInput,
  warningLightsInput,
  reloadScene,
  pause,
  startTheVehicle,
  enterEndExit,
  hornInput,
  handBrakeInput,
  switchingCameras,
  changeSuspensionHeight,
};

// The fixed side of a command, known at compile time; CommandBinding holds the side that can
// change while the program runs.
struct CommandInfo {
  Command command;
  Key defaultKey;
  std::string_view name;
  // Cannot be derived from the command's name: mainLightsInput goes with mainLightsMobileButton,
  // but switchingCameras with switchingCamerasMobileButton.
  std::string_view buttonName;  // of its object in the scene
  std::string_view handlerName;
};

// In the order of Command.
// clang-format off
inline constexpr auto kCommands = std::to_array<CommandInfo>({
  {Command::manualOrAutoGears,      Key::O,           "manualOrAutoGears",      "manualOrAutoGearsMobileButton",      "Mobile_ManualOrAutoGearsButton"},
  {Command::increasedGear,          Key::LeftShift,   "increasedGear",          "increasedGearMobileButton",          "Mobile_IncreasedGearButton"},
  {Command::decreasedGear,          Key::LeftControl, "decreasedGear",          "decreasedGearMobileButton",          "Mobile_DecreasedGearButton"},
  {Command::flashesRightAlert,      Key::E,           "flashesRightAlert",      "flashesRightAlertMobileButton",      "Mobile_FlashesRightAlertButton"},
  {Command::flashesLeftAlert,       Key::Q,           "flashesLeftAlert",       "flashesLeftAlertMobileButton",       "Mobile_FlashesLeftAlertButton"},
  {Command::mainLightsInput,        Key::L,           "mainLightsInput",        "mainLightsMobileButton",             "Mobile_MainLightsButton"},
  {Command::extraLightsInput,       Key::K,           "extraLightsInput",       "extraLightsMobileButton",            "Mobile_ExtraLightsButton"},
  {Command::headlightsInput,        Key::J,           "headlightsInput",        "headlightsMobileButton",             "Mobile_HeadLightsButton"},
  {Command::warningLightsInput,     Key::H,           "warningLightsInput",     "warningLightsMobileButton",          "Mobile_WarningLightsButton"},
  {Command::reloadScene,            Key::R,           "reloadScene",            "reloadSceneMobileButton",            "Mobile_ReloadSceneButton"},
  {Command::pause,                  Key::P,           "pause",                  "pauseMobileButton",                  "Mobile_PauseButton"},
  {Command::startTheVehicle,        Key::F,           "startTheVehicle",        "startTheVehicleMobileButton",        "Mobile_StartTheVehicleButton"},
  {Command::enterEndExit,           Key::T,           "enterEndExit",           "enterEndExitMobileButton",           "Mobile_EnterAndExitButton"},
  {Command::hornInput,              Key::B,           "hornInput",              "hornMobileButton",                   "Mobile_HornButton"},
  {Command::handBrakeInput,         Key::Space,       "handBrakeInput",         "handBrakeMobileButton",              "Mobile_HandBrakeButton"},
  {Command::switchingCameras,       Key::C,           "switchingCameras",       "switchingCamerasMobileButton",       "Mobile_SwitchingCamerasInputButton"},
  {Command::changeSuspensionHeight, Key::I,           "changeSuspensionHeight", "changeSuspensionHeightMobileButton", "Mobile_ChangeSuspensionHeightInputButton"},
});
// clang-format on

constexpr const CommandInfo& InfoOf(Command command) {
  // Trusts the order of the rows and checks no bounds. Command::pause is 10, for instance, so its
  // row has to be the eleventh.
  return kCommands[static_cast<size_t>(command)];
}

// A key as the screen names it to the player.
std::string KeyLegend(Key key);

// Key and button have separate switches, so KeyGiven can refuse a command that PressButton still
// accepts, and the other way round.
struct CommandBinding {
  // Holds no useful key until the constructor of Controls puts in the default.
  Key key{};
  bool enable_Input_key = true;
  bool enable_Button_Mobile = true;  // cleared at the start if there is no button
  // May be empty, in which case SetVoidsOnMobileButtons attaches no handler.
  Ref<Button> button;
};

class Controls {
 public:
  // Goes by the command named in each row, not by the row's position, so hornInput gets Key::B
  // wherever its row stands. These are starting values, and a key assigned later replaces them.
  Controls() {
    for (const CommandInfo& info : kCommands) (*this)[info.command].key = info.defaultKey;
  }

  // Gives the binding itself, so writing through it changes what the next key or button check
  // sees. A Command is the only index accepted, which keeps plain numbers out.
  CommandBinding& operator[](Command command) { return bindings_[static_cast<size_t>(command)]; }
  const CommandBinding& operator[](Command command) const {
    return bindings_[static_cast<size_t>(command)];
  }

 private:
  // Sized by the table, not by the enum, so a Command without a row in kCommands would index past
  // the end.
  std::array<CommandBinding, kCommands.size()> bindings_;
};

}  // namespace boleia
