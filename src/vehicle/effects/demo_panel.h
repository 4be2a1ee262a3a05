// For a scene that shows the vehicles off: a list of the keys, and a switch between day and night.
#pragma once

#include <vector>

#include "engine/render/environment.h"
#include "engine/scene/object.h"
#include "vehicle/controls/commands.h"

namespace boleia {

class Light;
class ZorvSceneController;

// Finds its parts by name, under its children "Canvas" and "Lights".
class ExampleScene : public Component {
 public:
  enum class StartD { Day, Night };

  StartD initialState = StartD::Day;
  Ref<Object> DirectionalLight;
  // Of the ambient light.
  Color dayColor = kWhite;
  Color nightColor{0.05f, 0.05f, 0.05f};
  Color nightHaze = Color::Hex(0x111A30);
  bool UIVisualizer = true;  // the help may be shown
  bool enableStreetLampsOnNight = false;

  void EnableUI(bool enable);
  void DayNightButton();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void WriteHelp() const;
  void ShowTimeOfDay() const;

  Ref<ZorvSceneController> controls;
  Ref<Object> backGround, dayNightButton, meshLightsOn, meshLightsOff;
  std::vector<Ref<Light>> streetLamps;
  bool night = false;
  Environment day_;
};

class SimpleLookAt : public Component {
 public:
  Ref<Object> target;

  void OnFrame() override {
    if (target) object().LookAt(target->Position());
  }
};

// A text under "Canvas/Background", which also holds "ControlText" and "Lights".
struct HelpLine {
  const char* name;
  const char* words;
  Command command;
};

// clang-format off
inline constexpr auto kHelpLines = std::to_array<HelpLine>({
  {"IncreasedGear",     "Subir marcha: ",       Command::increasedGear},
  {"DecreasedGear",     "Descer marcha: ",      Command::decreasedGear},
  {"Enter_ExitVehicle", "Sair ou entrar: ",     Command::enterEndExit},
  {"StartTheVehicle",   "Motor: ",              Command::startTheVehicle},
  {"ReloadScene",       "Reiniciar: ",          Command::reloadScene},
  {"Horn",              "Buzina: ",             Command::hornInput},
  {"HandBrake",         "Freio de mão: ",       Command::handBrakeInput},
  {"SwitchCameras",     "Câmera: ",             Command::switchingCameras},
  {"Pause",             "Pausa: ",              Command::pause},
  {"ManualOrAutoGears", "Câmbio manual: ",      Command::manualOrAutoGears},
  {"HeightText",        "Suspensão: ",          Command::changeSuspensionHeight},
});
// clang-format on

}  // namespace boleia
