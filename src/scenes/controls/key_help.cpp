// The keys, shown where the wheel and the pedals would be: the few that matter, and the rest on
// request.
#include "scenes/controls/pieces.h"
#include "vehicle/controls/commands.h"
#include "vehicle/controls/controls_display.h"
#include "vehicle/controls/scene_controller.h"

namespace boleia {
namespace {

using enum Command;

// One row of a panel: the keys that share an action, and the words for it. Two or more keys end up
// in a single legend.
struct Hint {
  std::vector<Key> keys;
  const char* action;
};

// Each hint becomes one cell of the grid, filled in list order, so with two columns the first two
// hints share the top row.
Object& AddHints(Object& parent, std::string name, const Anchoring& at, PanelStyle style,
                 int columns, const std::vector<Hint>& hints) {
  Object& panel = AddPanel(parent, std::move(name), at, style);
  auto& grid = panel.Add<UiLayout>();
  grid.kind = UiLayout::Kind::Grid;
  grid.columns = columns;
  grid.rowHeight = 28;
  grid.spacing = 2;
  grid.padding = {14, 10};
  // Callers pass an anchoring from Pinned, whose height is 0. The grid has to set the height from
  // its rows, or the panel would stay flat.
  grid.fitsContent = true;
  for (const Hint& hint : hints) {
    std::string legend;
    // The separator goes in front of every legend but the first, so two keys read "A / B" and a
    // lone key has no stray slash.
    for (const Key key : hint.keys) legend += (legend.empty() ? "" : " / ") + KeyLegend(key);
    AddKeyHint(panel, "Tecla " + legend, legend, hint.action, {});
  }
  return panel;
}

// The legends become plain text when the panel is made. A key changed in `controls` afterwards
// doesn't alter a panel that is already there.
std::vector<Hint> OtherKeys(const Controls& controls) {
  const auto key = [&](Command command) { return controls[command].key; };
  return {
      {{key(flashesLeftAlert), key(flashesRightAlert)}, "Setas"},
      {{key(warningLightsInput)}, "Pisca-alerta"},
      {{key(mainLightsInput)}, "Luzes"},
      {{key(headlightsInput)}, "Faróis"},
      {{key(extraLightsInput)}, "Luzes auxiliares"},
      {{key(hornInput)}, "Buzina"},
      {{key(startTheVehicle)}, "Ligar ou desligar"},
      {{key(changeSuspensionHeight)}, "Suspensão"},
      {{key(manualOrAutoGears)}, "Câmbio manual"},
      {{key(increasedGear), key(decreasedGear)}, "Marchas"},
      {{Key::Mouse0}, "Olhar"},
      {{Key::Mouse2}, "Aproximar"},
      {{key(pause)}, "Pausar"},
      {{key(reloadScene)}, "Reiniciar"},
  };
}

}  // namespace

// Reads the keys through `display.controller`, which must be set before this call. Each of the two
// modes adds one entry to `display.shown`, with the flags that it belongs to.
void AddKeyHelp(Object& screen, ControlsDisplay& display) {
  const Controls& controls = display.controller->controls;
  const Anchoring corner = Pinned(Corner::BottomLeft, Vec2(Theme::kMargin), 212);

  // The short list, the full list and its button share this group, so one entry in `display.shown`
  // covers all three.
  Object& driving = AddGroup(screen, "TeclasDirigindo");
  display.shown.push_back({driving, ControlsDisplay::kKeyboard | ControlsDisplay::kDriving});
  AddHints(driving, "Principais", corner, PanelStyle::Glass, 1,
           {{{Key::W, Key::S}, "Acelerar, frear"},
            {{Key::A, Key::D}, "Virar"},
            {{controls[handBrakeInput].key}, "Freio de mão"},
            {{controls[switchingCameras].key}, "Câmera"},
            {{controls[enterEndExit].key}, "Descer"}});
  Object& others =
      AddHints(driving, "TodasAsTeclas", Pinned(Corner::BottomRight, {Theme::kMargin, 190}, 420),
               PanelStyle::Solid, 2, OtherKeys(controls));
  // The full list starts folded, and the button below flips it. It has no entry of its own in
  // `display.shown`, only its parent has.
  others.SetActive(false);
  AddButton(driving, "Teclas", "Teclas",
            At(Corner::BottomRight, Vec2(Theme::kMargin), {136, Theme::kTouch}), ButtonStyle::Glass,
            "keyboard")
      .onClick.Add(Folds(others));

  // Takes the same corner as the driving list. The two don't compete for it, because their entries
  // carry different modes.
  Object& walking = AddHints(screen, "TeclasAPe", corner, PanelStyle::Glass, 1,
                             {{{Key::W, Key::S}, "Andar"},
                              {{Key::A, Key::D}, "Para os lados"},
                              {{Key::Mouse0}, "Olhar"},
                              {{Key::LeftShift}, "Correr"},
                              {{Key::Space}, "Pular"},
                              {{controls[enterEndExit].key}, "Entrar"}});
  display.shown.push_back({walking, ControlsDisplay::kKeyboard | ControlsDisplay::kOnFoot});
}

}  // namespace boleia
