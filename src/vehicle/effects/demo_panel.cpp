/*
 * Shows which keys do what and switches the scene between day and night. OnCreate gathers the
 * parts and writes the help once, OnFrame hides it while the player is on foot, and the button
 * flips `night` and applies it through ShowTimeOfDay. Without a scene controller the whole canvas
 * stays hidden, but the time of day is still set.
 */
#include "vehicle/effects/demo_panel.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/listeners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/controls/widget_lookup.h"

namespace boleia {

void ExampleScene::OnCreate() {
  controls = engine().scene.Find<ZorvSceneController>();
  const Ref<Object> canvasScene = object().Find("Canvas");
  backGround = object().Find("Canvas/Background");
  if (auto* button = FindWidget<Button>(object(), "Canvas/DayNightButton")) {
    dayNightButton = button->object();
    // Drops listeners already on the button, so that one click flips the time of day just once.
    button->onClick.Clear();
    button->onClick.Add(Calls(*this, &ExampleScene::DayNightButton));
  }
  if (const Object* lightsObject = object().Find("Lights")) {
    meshLightsOn = lightsObject->Find("Meshes/lightsOn");
    meshLightsOff = lightsObject->Find("Meshes/lightsOff");
    for (Light* lamp : lightsObject->GetAllInChildren<Light>()) streetLamps.push_back(lamp);
  }
  if (!controls) UIVisualizer = false;
  canvasScene->SetActive(bool(controls));
  EnableUI(UIVisualizer);
  if (controls) WriteHelp();
}

// Needs `controls` and a Text for each name used here. The words already end in a colon and a
// space, so the key's legend follows them directly.
void ExampleScene::WriteHelp() const {
  using enum Command;
  const auto key = [&](Command command) { return KeyLegend(controls->controls[command].key); };
  const auto write = [&](const char* name, std::string text) {
    Ref(FindWidget<Text>(*backGround, name))->text = std::move(text);
  };
  for (const HelpLine& line : kHelpLines) {
    write(line.name, fmt::format("{}{}", line.words, key(line.command)));
  }
  write("Lights", fmt::format("Luzes {} {} {} · alerta {} · setas {} {}", key(mainLightsInput),
                              key(headlightsInput), key(extraLightsInput), key(warningLightsInput),
                              key(flashesLeftAlert), key(flashesRightAlert)));
}

void ExampleScene::EnableUI(bool enable) {
  backGround->SetActive(enable);
  if (dayNightButton) dayNightButton->SetActive(enable);
}

void ExampleScene::OnFirstFrame() {
  // Must be copied before ShowTimeOfDay runs, which may replace the sky and fog that day has to
  // bring back.
  day_ = engine().graphics.environment;
  night = initialState == StartD::Night;
  ShowTimeOfDay();
  DirectionalLight->SetActive(true);
}

void ExampleScene::OnFrame() {
  // Set again each frame, so the help returns by itself once the player's object is inactive.
  if (controls) EnableUI(UIVisualizer && !(controls->player && controls->player->Active()));
}

void ExampleScene::DayNightButton() {
  night = !night;
  ShowTimeOfDay();
}

// Sets each value for both states, so it can be called at any time and in any order. Only the sky
// and the fog colour come from the saved day; ambient light and reflections use dayColor and 1
// even if the scene began with others.
void ExampleScene::ShowTimeOfDay() const {
  DirectionalLight->SetLocalEuler({night ? -70 : 50, -30, 0});
  DirectionalLight->Require<Light>().intensity = night ? 0 : 1;
  Environment& air = engine().graphics.environment;
  air.reflectionIntensity = night ? 0 : 1;
  air.ambient = night ? nightColor : dayColor;
  air.sky = night ? Sky::Night() : day_.sky;
  air.fog.color = night ? nightHaze : day_.fog.color;

  // When the option is off, lamps and their meshes stay as the scene has them. When it is on, both
  // meshes must exist.
  if (!enableStreetLampsOnNight) return;
  for (const Ref<Light>& lamp : streetLamps) {
    if (lamp) lamp->SetEnabled(night);
  }
  meshLightsOn->SetActive(night);
  meshLightsOff->SetActive(!night);
}

}  // namespace boleia
