// The panels for the weather, the mirrors and the seat.
#include "cab/adjustment.h"
#include "cab/touch_cameras.h"
#include "cab/weather.h"
#include "engine/render/camera.h"
#include "scenes/hud/pieces.h"

namespace boleia::hud {
namespace {

using Adjuster = Trunel_Regulagem;

// Gap between the rows of a sheet and between the buttons in a row; the fixed heights of the
// control columns below count on it.
constexpr float kSpacing = 8;

// One held button: its object name, its icon and the adjuster method that makes one small step.
struct Nudge {
  const char* name;
  const char* icon;
  void (Adjuster::*step)();
};

Object& AddLine(Object& parent, const char* name) {
  return AddRow(parent, name, Tall(Theme::kTouch), kSpacing);
}

// Gives back the row rather than the label, so that the caller can append its square buttons after
// the caption.
Object& AddTitle(Object& sheet, const char* title) {
  Object& line = AddLine(sheet, "Titulo");
  AddLabel(line, "Legenda", title, Inset(8, 0, 0, 0), LabelStyle::Heading);
  return line;
}

Button& AddSquare(Object& line, const char* name, const char* icon) {
  return AddIconButton(line, name, icon, Wide(Theme::kTouch));
}

// The buttons get a check on each frame instead of a click handler, so a step repeats for as long
// as the finger stays down: 30 frames held are 30 steps. The step is captured by value because the
// list of nudges is gone once this returns, while the callbacks live on with their buttons.
void AddNudges(Object& line, Adjuster& adjuster, std::initializer_list<Nudge> nudges) {
  for (const Nudge& nudge : nudges) {
    Button& button = AddIconButton(line, nudge.name, nudge.icon, {});
    button.object().Add<EachFrame>([button = Ref(button), step = Calls(adjuster, nudge.step)] {
      if (button->Held()) step();
    });
  }
}

// What is being adjusted can only be judged from the driver's seat.
auto SitsDown(const Hud& hud) {
  // Builds a handler to hang on a button; the view changes on the click, not here.
  return Calls(hud.functions, &Vehicle_Funcoes::ShowCamera, hud.seat.view);
}

// Two rows of held buttons, one that shifts the seat and one that turns the view. In the second
// row the icon and the method's name differ: BancoRotateDN sits under the left chevron and
// BancoRotateLF under the upper one. Go by the icon when moving buttons about.
void AddSeatNudges(Object& controls, Adjuster& adjuster) {
  Object& moves = AddLine(controls, "Mover");
  AddLabel(moves, "Legenda", "Mover", Wide(52), LabelStyle::Note, Corner::Centre);
  AddNudges(moves, adjuster,
            {{"BancoLF", "arrow-left", &Adjuster::BancoLF},
             {"BancoRG", "arrow-right", &Adjuster::BancoRG},
             {"BancoUP", "arrow-up", &Adjuster::BancoUP},
             {"BancoDN", "arrow-down", &Adjuster::BancoDN},
             {"BancoFoward", "magnify-plus", &Adjuster::BancoFoward},
             {"BancoBk", "magnify-minus", &Adjuster::BancoBk}});
  Object& turns = AddLine(controls, "Girar");
  AddLabel(turns, "Legenda", "Olhar", Wide(52), LabelStyle::Note, Corner::Centre);
  AddNudges(turns, adjuster,
            {{"BancoRotateDN", "chevron-left", &Adjuster::BancoRotateDN},
             {"BancoRotateUP", "chevron-right", &Adjuster::BancoRotateUP},
             {"BancoRotateLF", "chevron-up", &Adjuster::BancoRotateLF},
             {"BancoRotateRG", "chevron-down", &Adjuster::BancoRotateRG}});
}

// The two toggles keep no state of their own. Click and light both read the camera's AutoRotation
// or the driver's active flag, so the lights also follow a change made elsewhere.
void AddSeatOptions(const Hud& hud, Object& line) {
  CameraInt& head = hud.seat.head;
  Button& follows = AddButton(line, "AtivaRot", "Seguir curva", {});
  follows.onClick.Add(
      [head = Ref(head)] { head->AutoRotation ? head->DesativaRot() : head->AtivaRot(); });
  LightWhile(follows, [head = Ref(head)] { return head->AutoRotation; });

  // This is the whole driver object, so the button hides the body along with the hands.
  const Ref<Object> driver = hud.truck.body.driver;
  Button& hands = AddButton(line, "MaoVolante", "Mãos", Wide(96));
  hands.onClick.Add([driver] { driver->SetActive(!driver->ActiveSelf()); });
  LightWhile(hands, [driver] { return driver->ActiveSelf(); });

  auto& reset = head.object().Add<RegCamInt>();
  reset.CameraIntt = hud.seat.camera;
  reset.CameraInt = head.object();
  reset.MaoVolante = driver;
  reset.DesativaRegulagem = AddButton(line, "DesativaRegulagem", "Redefinir", {});
  Object& seat = *hud.seat.adjuster.CameraMotorista;
  // LocalPose is read here, while the sheet is being built, and not on the click. The button
  // therefore returns the seat to the pose it has at this moment, whatever the nudges do
  // afterwards.
  reset.DesativaRegulagem->onClick.Add(Calls(seat, &Object::SetLocalPose, seat.LocalPose()));
}

}  // namespace

// Needs functions.DiaeNoite and functions.weather to be set already, as both are used at once. The
// tiles and the cross are only handed over to functions; no click handler is added to them here.
void AddWeatherSheet(const Hud& hud) {
  Vehicle_Funcoes& functions = hud.functions;
  Object& sheet = AddSheet(hud, "CanvasTempo", Corner::TopLeft, 520);
  functions.CanvasTempo = sheet;
  functions.DiaeNoite->onClick.Add(ClosesSheets(hud));
  Object& row = AddRow(sheet, "Tempos", Tall(68), kSpacing);
  const auto add = [&](const char* name, const char* caption, const char* icon,
                       Weather::Mode own) -> Button& {
    Button& tile = AddTile(row, name, caption, icon);
    // Both flags have to match, so one tile at a time is lit. With rain at night MNoiteChuva is
    // chosen, while MChuva agrees on the rain but not on the night and stays plain.
    const auto light = [face = Ref(tile.object().Require<Image>()), own](Weather::Mode now) {
      face->color =
          now.night == own.night && now.rain == own.rain ? Theme::kChosen : Theme::kControl;
    };
    // Colours the tile once by hand, since the event only reports later changes. The empty mode
    // equals that of MSol, so the sun is lit until the weather first changes.
    light({});
    functions.weather->changed.Add(light);
    return tile;
  };
  functions.MSol = add("MSol", "Sol", "weather-sunny", {});
  functions.MChuva = add("MChuva", "Chuva", "weather-pouring", {.rain = true});
  functions.MNoite = add("MNoite", "Noite", "weather-night", {.night = true});
  functions.MNoiteChuva = add("MNoiteChuva", "Temporal", "weather-lightning", {true, true});
  functions.Fecha = AddSquare(row, "Fecha", "close");
}

void AddMirrorSheet(const Hud& hud) {
  Adjuster& adjuster = hud.seat.adjuster;
  Object& sheet = AddSheet(hud, "TelaRetrovisor", Corner::Top, 380);
  hud.functions.TelaRetrovisor = sheet;
  hud.functions.AjusteRetrovisor->onClick.Add(SitsDown(hud));
  Object& title = AddTitle(sheet, "Retrovisores");
  adjuster.AtivaRegulagemEspelhos = AddSquare(title, "AtivaRegulagemEspelhos", "unfold-more");
  hud.functions.FechaRetrovisor = AddSquare(title, "FechaRetrovisor", "close");

  // Room for two rows, the sides and the arrows, with one gap between them. Another row needs the
  // height raised too.
  Object& controls = AddColumn(sheet, "InterfaceReguladoraDeEspelhos",
                               Tall(2 * Theme::kTouch + kSpacing), kSpacing);
  adjuster.InterfaceReguladoraDeEspelhos = controls;
  // The left mirror is the one selected at the start, so its button is lit before the player has
  // picked a side.
  adjuster.RegularEspelhosBool = adjuster.RegularEspelhoEsquerdo = true;
  Object& sides = AddLine(controls, "Lados");
  Button& left = AddButton(sides, "VoidSelecionarEspelhoEsquerdo", "Esquerdo", {});
  Button& right = AddButton(sides, "VoidSelecionarEspelhoDireito", "Direito", {});
  left.onClick.Add(Calls(adjuster, &Adjuster::VoidSelecionarEspelhoEsquerdo));
  right.onClick.Add(Calls(adjuster, &Adjuster::VoidSelecionarEspelhoDireito));
  LightWhile(left, [adjuster = Ref(adjuster)] { return adjuster->RegularEspelhoEsquerdo; });
  LightWhile(right, [adjuster = Ref(adjuster)] { return adjuster->RegularEspelhoDireito; });
  // A mirror's camera looks backwards, so its right is the driver's left.
  AddNudges(AddLine(controls, "Setas"), adjuster,
            {{"RegularRetrovisorRight", "chevron-left", &Adjuster::RegularRetrovisorRight},
             {"RegularRetrovisorLeft", "chevron-right", &Adjuster::RegularRetrovisorLeft},
             {"RegularRetrovisorUP", "chevron-up", &Adjuster::RegularRetrovisorUP},
             {"RegularRetrovisorDN", "chevron-down", &Adjuster::RegularRetrovisorDN}});
}

// The opener comes from the caller and gets two handlers, one for the view from the seat and one
// that opens the adjustment.
void AddSeatSheet(const Hud& hud, Button& opener) {
  Adjuster& adjuster = hud.seat.adjuster;
  Object& sheet = AddSheet(hud, "TelaCamInt", Corner::Top, 444);
  sheet.Require<UiRect>().anchoring.offset.x = 24;  // clear of the horn on the squarest screen
  hud.functions.TelaCamInt = sheet;
  opener.onClick.Add(SitsDown(hud));
  opener.onClick.Add(Calls(hud.functions, &Vehicle_Funcoes::AbreAjusteCamera));
  Object& title = AddTitle(sheet, "Assento");
  adjuster.AtivaRegulagemBanco = AddSquare(title, "AtivaRegulagemBanco", "unfold-more");
  // Unlike the mirrors' cross, this one is not kept in a field, so its click has to be connected
  // here.
  AddSquare(title, "FechaAjusteCamera", "close")
      .onClick.Add(Calls(hud.functions, &Vehicle_Funcoes::FechaAjusteCamera));

  // Three rows, for moving, turning and the options, and the two gaps between them.
  Object& controls = AddColumn(sheet, "InterfaceRegulagemDeBanco",
                               Tall(3 * Theme::kTouch + 2 * kSpacing), kSpacing);
  adjuster.InterfaceRegulagemDeBanco = controls;
  adjuster.RegularBanco = true;
  AddSeatNudges(controls, adjuster);
  AddSeatOptions(hud, AddLine(controls, "Opcoes"));
}

}  // namespace boleia::hud
