/*
 * Applies single settings directly to the engine, the sun's light or the vehicle's controller, at
 * once and without keeping a copy. `DropDown` registers its handlers on the first frame, and each
 * handler reads its list's current value instead of receiving it. The other components act when
 * their methods are called, except `Resolucao`, which acts by itself on its first frame.
 */
#include "menus/quick_settings.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/listeners.h"
#include "engine/ui/controls.h"
#include "vehicle/controls/scene_controller.h"

namespace boleia {

using enum ZorvSceneController::ControlType;

// Takes the engine's level number, not a position in the menu: the callers skip 4, so `Ultra` is
// 5.
void GraficosMenu::Choose(int level) { engine().graphics.SetQualityLevel(level); }

void Resolucao::OnFirstFrame() { engine().graphics.viewSize = Size(640, 480); }

void TipoInput::Acelerometro() { Controles->selectControls = mobileAcelerometer; }
void TipoInput::Setas() { Controles->selectControls = mobileButton; }
void TipoInput::Joystick() { Controles->selectControls = mobileJoystick; }
void TipoInput::SteeringWheel() { Controles->selectControls = mobileVolant; }

void DropDown::OnFirstFrame() {
  Graficos->onValueChanged.Add(Calls(*this, &DropDown::GraficosVoid));
  Som->onValueChanged.Add(Calls(*this, &DropDown::SomVoid));
  Sombra->onValueChanged.Add(Calls(*this, &DropDown::SombraVoid));
}

void DropDown::GraficosVoid() {
  constexpr std::array kNames{"Baixo", "Medio", "Alto", "Ultra"};
  const int level = Graficos->value;
  // Keeps both the quality level and the index into `kNames` within 0 to 3; any other value
  // changes nothing.
  if (level < 0 || level >= std::ssize(kNames)) return;
  engine().graphics.SetQualityLevel(level);
  Log(LogLevel::Info, kNames[level]);
}

void DropDown::SomVoid() {
  // The list runs opposite to the volume: entry 0 is full sound and entry 1 is silence. Other
  // values leave the volume alone.
  if (Som->value == 0) engine().audio.listenerVolume = 1;
  if (Som->value == 1) engine().audio.listenerVolume = 0;
}

void DropDown::SombraVoid() {
  Light& sun = DirectionalLight->Require<Light>();
  if (Sombra->value == 0) sun.shadows = Shadows::Soft;
  if (Sombra->value == 1) sun.shadows = Shadows::None;
}

void DesativaAtivaSombra::DesativaSombra() {
  // Works one way only: nothing in this class turns the shadows on again.
  for (const Ref<Renderer>& tree : Arvore) tree->castShadows = false;
}

void FogOFF::DesativaFOG() { engine().graphics.environment.fog.enabled = false; }

void FogON::AtivaFOG() { engine().graphics.environment.fog.enabled = true; }

}  // namespace boleia
