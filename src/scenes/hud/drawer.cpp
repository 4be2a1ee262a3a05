// The cab's switches, folded away behind one button.
#include "art/sounds/cab_noises.h"
#include "cab/hud_modes.h"
#include "cab/mud_flaps.h"
#include "cab/muffling.h"
#include "cab/speed_limiter.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "scenes/hud/pieces.h"
#include "vehicle/vehicle_controller.h"

namespace boleia::hud {
namespace {

constexpr float kTileHeight = 68, kSpacing = 8;

// Two tiles that take turns in one place; the second is the lit one.
void Alternate(Button& first, Button& second) {
  // The first tile stands for the state at the start. The second needs no LightWhile: it is
  // visible just while its state is on, so its colour can be fixed.
  second.object().SetActive(false);
  second.object().Require<Image>().color = Theme::kChosen;
  // Wires both directions with the same two lines: pressing the first hides it and shows the
  // second, and pressing the second brings the first back.
  for (auto [pressed, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
    pressed->onClick.Add(Hides(pressed->object()));
    pressed->onClick.Add(Shows(other->object()));
  }
}

// The sound is made when it is first wanted.
std::function<void()> TogglesLoop(AudioSource& source, Clip (*make)()) {
  source.loop = true;
  return [source = Ref(source), make] {
    // The clip is kept on the source, so later presses reuse it and make() runs once for each
    // source.
    if (!source->clip) source->clip = make();
    // Asks the source itself and keeps no flag, so the toggle cannot drift from what is heard.
    source->IsPlaying() ? source->Stop() : source->Play();
  };
}

// The window, which muffles the world outside while it is shut, the fan and the radio.
void AddSoundTiles(const Hud& hud, Object& row) {
  // The tile AbreVidro is the visible one at first, so the cab starts with its window shut. The
  // icons show the window's present state, while the names say what a press does.
  auto& muffling = row.Add<Ativa_Abafamento>();
  muffling.CameraInterior = hud.seat.camera;
  Button& open = hud.Listed(AddTile(row, "AbreVidro", "Vidro", "window-closed"));
  Button& shut = hud.Listed(AddTile(row, "FechaVidro", "Vidro", "window-open"));
  open.onClick.Add(Calls(muffling, &Ativa_Abafamento::DesativaAbafo));
  shut.onClick.Add(Calls(muffling, &Ativa_Abafamento::AtivaAbafo));
  Alternate(open, shut);

  Button& off = hud.Listed(AddTile(row, "ArCondicionadoOFF", "Ar", "air-conditioner"));
  Button& on = hud.Listed(AddTile(row, "ArCondicionadoON", "Ar", "air-conditioner"));
  // Both tiles share one toggle on one source. Each press flips the sound and swaps the tiles, so
  // the two stay in step from their common start, silent with the OFF tile showing.
  const auto blows = TogglesLoop(AddCabSound(hud, "SomAr", {}, 0.5f), sounds::CabFan);
  for (Button* button : {&off, &on}) button->onClick.Add(blows);
  Alternate(off, on);

  AudioSource& music = AddCabSound(hud, "SomRadio", {}, 0.6f);
  Button& radio = hud.Listed(AddTile(row, "Radio", "Rádio", "radio"));
  radio.onClick.Add(TogglesLoop(music, sounds::RadioTune));
  // The radio has a single tile, so its light is read from the source every frame instead of being
  // swapped by presses.
  LightWhile(radio, [music = Ref(music)] { return music->IsPlaying(); });
}

// What the top right corner shows; each tile gives way to the next.
void AddModeTiles(const Hud& hud, Object& row) {
  // The tiles are only made here and handed to the menu controller. Each caption names the face
  // that a press leads to: speed, then tank, then map again.
  A_MenuController& modes = hud.modes;
  modes.DesativaGPSAtivaKM = AddTile(row, "DesativaGPSAtivaKM", "Velocidade", "speedometer");
  modes.DesativaKMAtivaFPS = AddTile(row, "DesativaKMAtivaFPS", "Tanque", "gas-station");
  modes.DesativaFpsAtivaGps = AddTile(row, "DesativaFpsAtivaGps", "Mapa", "map");
  // Only the tile that leaves the map starts visible, to match the corner, where the speed and
  // fuel cards start hidden.
  modes.DesativaKMAtivaFPS->object().SetActive(false);
  modes.DesativaFpsAtivaGps->object().SetActive(false);
}

void AddSwitches(const Hud& hud, Object& row) {
  Vehicle_Funcoes& functions = hud.functions;
  functions.Limpadores = hud.Listed(AddTile(row, "Limpadores", "Limpador", "water"));
  // The light follows the wipers themselves and not the presses. The handle is copied now, so
  // ObjLimpadores must be set before the drawer is built, and so must LuzInterna below.
  LightWhile(*functions.Limpadores,
             [wipers = functions.ObjLimpadores] { return wipers->Enabled(); });
  functions.BLuzInterna = hud.Listed(AddTile(row, "BLuzInterna", "Luz interna", "lightbulb"));
  LightWhile(*functions.BLuzInterna, [lamp = functions.LuzInterna] { return lamp->Enabled(); });
  AddSoundTiles(hud, row);
  AddModeTiles(hud, row);
}

void AddOpeners(const Hud& hud, Object& row) {
  const auto add = [&](const char* name, const char* caption, const char* icon) -> Button& {
    Button& tile = AddTile(row, name, caption, icon);
    // Added before any other listener of the tile, so that one which opens a sheet comes after it.
    // The other way round, the sheet would be closed as soon as it opened. The drawer is a sheet
    // too, so it folds away here.
    tile.onClick.Add(ClosesSheets(hud));
    return tile;
  };
  Vehicle_Funcoes& functions = hud.functions;
  functions.AjusteRetrovisor = hud.Listed(add("AjusteRetrovisor", "Retrovisores", "crop-portrait"));
  AddSeatSheet(hud, hud.Listed(add("RegCamera", "Assento", "seat-recline-normal")));
  // AddFreeCameraControls adds a listener to this button, so the drawer must be built before it.
  functions.CamLivre = hud.Listed(add("CamLivre", "Câmera livre", "camera"));
  functions.Oculta = hud.Listed(add("Oculta", "Ocultar tela", "eye-off"));
  AddBank(hud, add("AbreBanco", "Banco", "bank"));
}

// Returns the row with just its caption in it. The callers append the minus, a value if there is
// one, and the plus, in the order in which they should stand.
Object& AddStepper(Object& row, const char* name, const char* caption) {
  Object& stepper = AddRow(row, name, {}, kSpacing);
  AddLabel(stepper, "Legenda", caption, {}, LabelStyle::Note, Corner::Right).wrap = false;
  return stepper;
}

void AddLimiter(const Hud& hud, Object& row) {
  Object& stepper = AddStepper(row, "LimitVel", "Limite (km/h)");
  // The limiter sits on the screen and not on the stepper, which is inactive whenever the drawer
  // is folded away.
  auto& limiter = hud.screen.Add<LimitadorVel>();
  limiter.Controlador = hud.truck.controller;
  limiter.Baixo = AddIconButton(stepper, "Baixo", "minus", Wide(Theme::kTouch));
  limiter.VelocidadeLimite =
      AddLabel(stepper, "VelocidadeLimite", "", Wide(52), LabelStyle::Value, Corner::Centre);
  limiter.Cima = AddIconButton(stepper, "Cima", "plus", Wide(Theme::kTouch));
  hud.functions.hud.Fill("LimitVel", stepper);
}

// Offered once the workshop has fitted them.
void AddMudFlaps(const Hud& hud, Object& row) {
  Object* fitted = hud.truck.body.root->Find("Lameiro");
  // Read ahead of the early return, so the setting is looked up for trucks without this part as
  // well.
  const float step = hud.settings["mudFlapStep"].Within(0, 1);
  // A body with no object named Lameiro gets no stepper at all. One that has it but inactive gets
  // a stepper that stays hidden until the part is switched on.
  if (!fitted) return;
  Object& stepper = AddStepper(row, "AumentaLameiro", "Lameiro");
  auto& flaps = stepper.Add<AumentaLameiro>();
  flaps.Lameiro = fitted;
  flaps.QuantiaAumentar = flaps.QuantiaDiminuir = step;
  AddIconButton(stepper, "DiminuiaScale", "minus", Wide(Theme::kTouch))
      .onClick.Add(Calls(flaps, &AumentaLameiro::DiminuiaScale));
  AddIconButton(stepper, "AumentaScale", "plus", Wide(Theme::kTouch))
      .onClick.Add(Calls(flaps, &AumentaLameiro::AumentaScale));
  stepper.SetActive(false);
  // The watcher belongs to the row because it switches the stepper off: on the stepper itself it
  // would go inactive too and could not bring it back.
  row.Add<EachFrame>(
      [stepper = Ref(stepper), fitted = Ref(fitted)] { stepper->SetActive(fitted->Active()); });
}

}  // namespace

// Builds the folded sheet row by row, from switches to panels to steppers, and then the round
// button that opens it.
void AddDrawer(const Hud& hud) {
  Object& drawer = AddSheet(hud, "PainelCabine", Corner::TopLeft, 600);
  AddSwitches(hud, AddRow(drawer, "Chaves", Tall(kTileHeight), kSpacing));
  AddOpeners(hud, AddRow(drawer, "Paineis", Tall(kTileHeight), kSpacing));
  Object& steppers = AddRow(drawer, "Regulagens", Tall(Theme::kTouch), kSpacing);
  AddMudFlaps(hud, steppers);
  AddLimiter(hud, steppers);

  Button& opener = hud.Listed(AddRoundButton(hud.screen, "AbreCabine", "apps", BelowMoney(0)));
  opener.onClick.Add([drawer = Ref(drawer), closeAll = ClosesSheets(hud)] {
    // Must be read before closeAll, which hides the drawer along with the other sheets. If the
    // drawer was open, wasOpen is true and it stays shut; if it was shut, any other sheet closes
    // and the drawer opens.
    const bool wasOpen = drawer->ActiveSelf();
    closeAll();
    drawer->SetActive(!wasOpen);
  });
  // Follows the drawer and not the button, so the light also goes out when one of the tiles closes
  // the drawer.
  LightWhile(opener, [drawer = Ref(drawer)] { return drawer->ActiveSelf(); });
}

}  // namespace boleia::hud
