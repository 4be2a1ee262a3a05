// The pause panel, and what the cab adds to the settings behind it.
#include "cab/hud_modes.h"
#include "cab/weather.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "scenes/hud/pieces.h"
#include "vehicle/controls/scene_controller.h"

namespace boleia::hud {
namespace {

// The panel is open just while the game is paused, whichever of the two was changed.
class PauseLink : public Component {
 public:
  // Filled in by AddPause right after the component is added. OnAfterFrame dereferences them
  // without a check.
  Ref<Object> panel, settings;
  Ref<ZorvSceneController> controls;

  // Escape is first for closing a dialog, whose veil is all that reaches the screen's corner.
  void OnFrame() override {
    // The key is only noted here. OnAfterFrame acts on it together with the two other ways of
    // changing the pause.
    escape_ = engine().input.KeyPressed(Key::Escape) && (paused_ || !engine().ui.HitAt({1, 1}));
  }

  void OnAfterFrame() override {
    // `paused_` is the state last agreed on, so a panel or a control that differs from it has just
    // been changed. Say the game is paused and Continuar hides the panel: ActiveSelf is false
    // against true, so the state flips, the control follows and time runs again. If both changed
    // in one frame, there is still a single flip.
    if (!escape_ && panel->ActiveSelf() == paused_ && controls->pause == paused_) return;
    paused_ = !paused_;
    controls->pause = paused_;
    engine().time.scale = paused_ ? 0 : 1;
    panel->SetActive(paused_);
    // The settings close at every change, so they neither outlast the pause nor greet the next
    // one.
    settings->SetActive(false);
  }

 private:
  bool paused_ = false;
  bool escape_ = false;
};

void BindPresets(const Hud& hud, const Object& page) {
  using Modes = A_MenuController;
  // The names are those of the buttons in the settings' graphics row, each with the method that
  // its press calls.
  constexpr std::pair<const char*, void (Modes::*)()> kPresets[] = {
      {"VeryLow", &Modes::VeryLow}, {"Low", &Modes::Low},     {"Medium", &Modes::Medium},
      {"High", &Modes::High},       {"Ultra", &Modes::Ultra}, {"VeryUltra", &Modes::VeryUltra}};
  const Ref<Object> row = page.Find("GraficosMenuRow/Controls");
  for (const auto& [name, preset] : kPresets) {
    Ref(row->Find(name))->Require<Button>().onClick.Add(Calls(hud.modes, preset));
  }

  Light& fill = hud.scene.Add("LuzDoMapa", {}, Euler(90, 0, 0)).Add<Light>(LightType::Directional);
  fill.intensity = 0.04f;
  // Starts switched off, and is reached through modes.LuzMapa.
  fill.SetEnabled(false);
  hud.modes.LuzMapa = fill;
  // All the asphalt shares one material.
  hud.modes.PistasMolhada = {Ref(hud.scene.Find("World/Road"))->Require<Renderer>().material};
  // Between the weather's switch and the speed's.
  Object& spray = *hud.functions.InteriorAgua;
  // A new object is put between the spray and its old parent, so that each switch has a level of
  // its own and neither undoes the other. The parent has to be read before the spray is moved.
  hud.modes.ParticulaAgua = spray.Parent()->AddChild("AguaDasRodas");
  spray.SetParent(hud.modes.ParticulaAgua.Get());
  hud.modes.WheelWater.assign(spray.Children().begin(), spray.Children().end());
}

void AddShadowSwitch(Object& page, Weather& weather) {
  Object& row = AddFormRow(page, "SombraDoDia", "Sombras de dia");
  AddButton(row, "AtivaSombra", "Ligar", {}).onClick.Add(Calls(weather, &Weather::AtivaSombra));
  AddButton(row, "DesativaSombra", "Desligar", {})
      .onClick.Add(Calls(weather, &Weather::DesativaSombra));
}

}  // namespace

// Builds the panel's buttons, then the link that turns showing or hiding the panel into pausing or
// resuming.
void AddPause(const Hud& hud, const SettingsPanel& settings) {
  const Dialog dialog = AddDialog(hud.dialogs, "Configs", "Pausa", {440, 0}, "pause");
  hud.modes.Configs = dialog.root;
  const auto add = [&](const char* name, const char* caption, const char* icon,
                       ButtonStyle style = ButtonStyle::Secondary) -> Event<>& {
    return AddButton(dialog.body, name, caption, Tall(64), style, icon).onClick;
  };
  // Captures the scene itself and not `hud`, which is a local of AddHud and is gone by the time a
  // button is pressed.
  const auto goesTo = [&scene = hud.scene](const char* name) {
    return [&scene, name] { scene.Load(name); };
  };
  // Hiding the panel is enough to resume: PauseLink notices it and restores the time scale.
  add("Continuar", "Continuar", "play", ButtonStyle::Primary).Add(Hides(dialog.root));
  add("AbreAjustes", "Ajustes", "settings").Add(Shows(settings.root));
  add("IrParaLoja", "Loja de caminhões", "cart").Add(goesTo("shop"));
  add("VoltarAoMenu", "Menu principal", "home").Add(goesTo("menu"));

  // Placed on the dialogs' canvas because the panel is inactive while the game runs, and a
  // component there could not watch for the next pause.
  auto& link = hud.dialogs.Add<PauseLink>();
  link.panel = dialog.root;
  link.settings = settings.root;
  link.controls = hud.controls;
  BindPresets(hud, settings.quick);
  AddShadowSwitch(settings.quick, *hud.functions.weather);
}

}  // namespace boleia::hud
