/*
 * Builds the settings dialog and wires its widgets to the components that carry out the choices.
 * Clicks go through handlers to PauseMenu, GraficosMenu, the fog components and TipoInput, while
 * ShowsPresentChoices and ControlsInUse work the other way and bring the widgets into line with
 * the present state. AddSettings creates the canvas and its pages, then fills the components'
 * references as it adds the widgets. Options and buttons are known by their position, so the order
 * of a list is part of its meaning.
 */
#include "scenes/settings/settings.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "menus/graphics_settings.h"
#include "menus/quick_settings.h"
#include "scenes/ui/forms.h"
#include "vehicle/controls/scene_controller.h"

namespace boleia {
namespace {

constexpr int kOverPause = 200;

// Others change these too, so the lists are put right each time they come into view.
class ShowsPresentChoices : public Component {
 public:
  explicit ShowsPresentChoices(DropDown& lists) : lists_(lists) {}

  // The values are positions in the lists made by FillQuick and AddSettings. Graficos has four
  // entries, so a quality level of 5 is shown as 3, "Alta". A volume of 0 gives 1, "Desligado",
  // and any kind of shadow other than None gives 0, "Suave".
  void OnEnable() override {
    lists_->Graficos->value = std::min(engine().graphics.QualityLevel(), 3);
    lists_->Som->value = engine().audio.listenerVolume == 0;
    lists_->Sombra->value = lists_->DirectionalLight->Require<Light>().shadows == Shadows::None;
  }

 private:
  Ref<DropDown> lists_;
};

// A caption over a row that takes the whole width.
Object& AddWideRow(Object& page, const std::string& name, std::string caption) {
  // The 30 on top of the touch height holds the 26 of the caption and a gap of 4 above the
  // controls.
  Object& group = AddGroup(page, name + "Row", Tall(Theme::kTouch + 30));
  AddLabel(group, name + "Caption", std::move(caption), Along(Corner::Top, 26));
  return AddRow(group, "Controls", Along(Corner::Bottom, Theme::kTouch), 8);
}

// Returns the button so that AddControlTypes can also hand it to ControlsInUse.
template <class T>
Button& AddAction(Object& row, const char* name, const char* caption, T& target, auto operation,
                  const char* icon = "") {
  Button& button = AddButton(row, name, caption, {}, ButtonStyle::Secondary, icon);
  button.onClick.Add(Calls(target, operation));
  return button;
}

// The position of a button becomes the argument of its call, so the third button calls choose with
// 2. Buttons added to the list afterwards would get no handler.
void Bind(PauseMenu& menu, const PauseMenu::Buttons& buttons, void (PauseMenu::*choose)(int)) {
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->onClick.Add(Calls(menu, choose, i));
}

void FillGraphics(Object& page, PauseMenu& menu) {
  menu.activec = Theme::kChosen;
  menu.unactive = Theme::kControl;
  Object& levels = AddWideRow(page, "btns_quality", "Qualidade");
  // One button for each engine level, in the engine's order, so that the index passed to
  // btn_Quality is the level's own. The size is read before the push, which numbers the names from
  // [0].
  for (const Quality& level : menu.engine().graphics.Levels()) {
    const std::string name = "btns_quality[" + std::to_string(menu.btns_quality.size()) + "]";
    menu.btns_quality.push_back(AddButton(levels, name, level.name, {}));
  }
  Object& sizes = AddWideRow(page, "btns_resolucao", "Resolução");
  for (const char* index : {"[0]", "[1]", "[2]", "[3]"}) {
    menu.btns_resolucao.push_back(AddButton(sizes, std::string("btns_resolucao") + index, "-", {}));
  }
  menu.btns_shadow = AddChoiceRow(page, "btns_shadow", "Sombras", {"Não", "Nítidas", "Suaves"});
  menu.btns_anisotropic =
      AddChoiceRow(page, "btns_anisotropic", "Filtro de texturas", {"Não", "Chão", "Tudo"});
  menu.btns_antialiasing =
      AddChoiceRow(page, "btns_antialiasing", "Antisserrilhado", {"Não", "2x", "4x", "8x"});

  // Binding comes last because Bind walks the finished lists. In the shadow row, "Suaves" is third
  // and so calls btn_Sombra(2).
  Bind(menu, menu.btns_quality, &PauseMenu::btn_Quality);
  Bind(menu, menu.btns_resolucao, &PauseMenu::btn_Resolucao);
  Bind(menu, menu.btns_shadow, &PauseMenu::btn_Sombra);
  Bind(menu, menu.btns_anisotropic, &PauseMenu::btn_AntrostopicFilter);
  Bind(menu, menu.btns_antialiasing, &PauseMenu::btn_Antialiasing);
}

void AddPresets(Object& page, GraficosMenu& presets) {
  Object& row = AddWideRow(page, "GraficosMenu", "Experimentar, sem salvar");
  AddAction(row, "VeryLow", "Mínima", presets, &GraficosMenu::VeryLow);
  AddAction(row, "Low", "Baixa", presets, &GraficosMenu::Low);
  AddAction(row, "Medium", "Média", presets, &GraficosMenu::Medium);
  AddAction(row, "High", "Alta", presets, &GraficosMenu::High);
  AddAction(row, "Ultra", "Ultra", presets, &GraficosMenu::Ultra);
  AddAction(row, "VeryUltra", "Máxima", presets, &GraficosMenu::VeryUltra);
}

Dropdown& AddList(Object& page, const char* name, const char* caption,
                  std::vector<std::string> options) {
  return AddDropdown(AddFormRow(page, name, caption), name, std::move(options));
}

// Widgets go on the page, but the components that they call go on `owner`, which is the canvas.
void FillQuick(Object& page, Object& owner, DropDown& lists) {
  AddPresets(page, owner.Add<GraficosMenu>());
  lists.Graficos = AddList(page, "Graficos", "Gráficos", {"Mínima", "Baixa", "Média", "Alta"});
  // The reverse of the shadow row in FillGraphics, where no shadows come first.
  // ShowsPresentChoices counts on "Nenhuma" being 1.
  lists.Sombra = AddList(page, "Sombra", "Sombra do sol", {"Suave", "Nenhuma"});
  Object& fog = AddFormRow(page, "Fog", "Neblina");
  AddAction(fog, "AtivaFOG", "Ligar", owner.Add<FogON>(), &FogON::AtivaFOG);
  AddAction(fog, "DesativaFOG", "Desligar", owner.Add<FogOFF>(), &FogOFF::DesativaFOG);
}

// Lights the kind of controls in use, which the buttons alone never showed.
class ControlsInUse : public Component {
 public:
  using Type = ZorvSceneController::ControlType;

  Ref<ZorvSceneController> controls;
  std::vector<std::pair<Ref<Button>, Type>> buttons;

  // Compares afresh every frame, so the highlight follows selectControls whichever code changes
  // it. Each button's object must have an Image.
  void OnFrame() override {
    for (const auto& [button, type] : buttons) {
      button->object().Require<Image>().color =
          controls->selectControls == type ? Theme::kChosen : Theme::kControl;
    }
  }
};

void AddControlTypes(Object& page, TipoInput& types, ZorvSceneController& controls) {
  using enum ZorvSceneController::ControlType;
  types.Controles = controls;
  Object& row = AddWideRow(page, "TipoInput", "Controles");
  ControlsInUse& inUse = row.Add<ControlsInUse>();
  inUse.controls = controls;
  // The type beside each button has to be the one its TipoInput method selects, or the wrong
  // button lights up.
  inUse.buttons = {
      {AddAction(row, "SteeringWheel", "Volante", types, &TipoInput::SteeringWheel, "steering"),
       mobileVolant},
      {AddAction(row, "Setas", "Setas", types, &TipoInput::Setas, "arrow-all"), mobileButton},
      {AddAction(row, "Joystick", "Joystick", types, &TipoInput::Joystick, "gamepad"),
       mobileJoystick},
      {AddAction(row, "Acelerometro", "Inclinar", types, &TipoInput::Acelerometro,
                 "screen-rotation"),
       mobileAcelerometer},
  };
  Button& keyboard = AddButton(row, "Teclado", "Teclado", {}, ButtonStyle::Secondary, "keyboard");
  // Sets the type directly, without going through TipoInput. The handler outlives this call, so it
  // holds a Ref of its own.
  keyboard.onClick.Add([controls = Ref(controls)] { controls->selectControls = windows; });
  inUse.buttons.emplace_back(keyboard, windows);
}

// Takes the first directional light found, even one that is switched off, and throws when there is
// none. The sun must therefore be in the scene before AddSettings runs.
Object& SunOf(Scene& scene) {
  for (Light* light : scene.FindAll<Light>(Search::IncludeInactive)) {
    if (light->type == LightType::Directional) return light->object();
  }
  throw SceneError("the settings panel needs a sun");
}

}  // namespace

SettingsPanel AddSettings(Scene& scene, ZorvSceneController* controls) {
  Object& canvas = AddCanvas(scene, "Settings", kOverPause);
  const Dialog dialog = AddDialog(canvas, "Ajustes", "Ajustes", {900, 600}, "settings");
  const std::vector<Object*> pages = AddTabs(dialog.body, "Abas",
                                             {{"AbaGraficos", "Gráficos", "monitor"},
                                              {"AbaJogo", "Jogo e som", "steering"},
                                              {"AbaRapidos", "Rápidos", "flash"}});
  Object &graphics = *pages[0], &game = *pages[1], &quick = *pages[2];

  // Sits on the canvas rather than in the dialog, so it does not depend on the dialog being shown.
  PauseMenu& menu = canvas.Add<PauseMenu>();
  FillGraphics(graphics, menu);

  DropDown& lists = canvas.Add<DropDown>();
  lists.DirectionalLight = SunOf(scene);
  FillQuick(quick, canvas, lists);

  // Without controls the game page simply lacks this row, and no TipoInput is added.
  if (controls) AddControlTypes(game, canvas.Add<TipoInput>(), *controls);
  lists.Som = AddList(game, "Som", "Som", {"Ligado", "Desligado"});
  menu.PenteTurbina = AddToggleRow(game, "PenteTurbina", "Assobio da turbina (na próxima viagem)");
  menu.PenteTurbina->onValueChanged.Add(Calls(menu, &PauseMenu::AtivarPenteTurbina));

  // Added after the three lists and the light are set, because OnEnable uses all four. Both pages
  // need it: Som is on the game page, Graficos and Sombra on the quick one.
  for (Object* page : {&game, &quick}) page->Add<ShowsPresentChoices>(lists);
  // Follows the field order of SettingsPanel, not that of the tabs. Quick and game have the same
  // type, so swapping them would still compile.
  return {dialog.root, quick, game};
}

// Adds the component with no buttons or toggle, so PauseMenu must cope with empty button lists and
// an unset PenteTurbina.
void RestoreSettings(Scene& scene) { scene.Add("Settings").Add<PauseMenu>(); }

}  // namespace boleia
