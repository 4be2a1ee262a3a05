/*
 * Puts the driving screen together on three canvases under the truck: controls, small sheets and
 * dialogs. AddHud packs them with the cab, the scene's controls and the menu controller into one
 * Hud, which it passes to a row of builders. The builders share state through the fields of
 * Vehicle_Funcoes and A_MenuController and through the named HudSets, so their order counts: some
 * read what an earlier one has stored. Controls that already exist in the scene are entered in the
 * sets first, and the new ones enter themselves as they are made.
 */
#include "scenes/hud/hud.h"

#include "cab/hud_modes.h"
#include "engine/physics/collider.h"
#include "scenes/controls/pieces.h"
#include "scenes/hud/pieces.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"
#include "workshop/oficina.h"

namespace boleia {
namespace {

using namespace hud;
using enum Command;

// Canvas orders: the sheets take the lower one, and the dialogs the higher, so that they lie over
// the sheets.
constexpr int kOverPrompts = 1, kOverMenus = 12;

// What the rest of the scene has put on the screen, by its name in the sets.
constexpr std::pair<const char*, Command> kCommandButtons[] = {
    {"StartEngine", startTheVehicle},
    {"Farol", mainLightsInput},
    {"Buzina", hornInput},
    {"LuzEsq", flashesLeftAlert},
    {"LuzDir", flashesRightAlert},
    {"Blinkers", warningLightsInput},
    {"SairCaminhao", enterEndExit},
    {"GearsButton", manualOrAutoGears},
    {"GearsUp", increasedGear},
    {"GearsDown", decreasedGear},
    {"HandBrake", handBrakeInput},
    {"LevantaEixo", changeSuspensionHeight},
};
// Set name first, object name second: the set "Brake" is filled with the object ZorvButtonDown.
// Hud::Named throws for a name that the scene does not have.
constexpr std::pair<const char*, const char*> kOthers[] = {
    {"Acelerador", "ZorvButtonUp"}, {"Brake", "ZorvButtonDown"},     {"SetaEsq", "ZorvButtonLeft"},
    {"SetaDir", "ZorvButtonRight"}, {"Volante", "Default/volant"},   {"GPS", "CanvasMinimapa"},
    {"ButtonGPS", "AbrirGPS"},      {"NumberGPS", "FreteDistancia"},
};
constexpr const char* kReadouts[] = {"CanvasDinheiro", "Gauges",          "FreteAtual",
                                     "Folding",        "TeclasDirigindo", "scrollUp",
                                     "scrollDown",     "JoystickR",       "ZorvJoystickCamera"};

void ListOthers(const Hud& hud) {
  HudSets& sets = hud.functions.hud;
  for (const auto& [name, command] : kCommandButtons) {
    // The button is dereferenced, so each command in the table must have one before the HUD is
    // built.
    sets.Fill(name, hud.controls.controls[command].button->object());
  }
  for (const auto& [name, object] : kOthers) sets.Fill(name, hud.Named(object));
  // Readouts go into a plain list without a set name. AddCabStrip later appends its own holder to
  // the same list.
  for (const char* name : kReadouts) sets.readouts.push_back(hud.Named(name));
  // The lower bound is above zero, so that dimmed controls stay faintly visible.
  sets.CorDoBotaoPorra.a = hud.settings["dimmedControls"].Within(0.01f, 1);
}

// The camera and the pause have the same buttons whatever the controls.
void AddRoundButtons(const Hud& hud) {
  Controls& commands = hud.controls.controls;
  // The camera command gives up both its key and its button, since the new button answers to C
  // itself. The pause command gives up only its button.
  commands[switchingCameras].enable_Input_key = false;
  commands[switchingCameras].enable_Button_Mobile = false;
  commands[Command::pause].enable_Button_Mobile = false;
  hud.Listed(AddRoundButton(hud.screen, "Cameraaa", "video", BelowMinimap(1, 0))).key = Key::C;
  hud.modes.Pause = hud.Listed(AddRoundButton(hud.screen, "Pause", "pause", BelowMinimap(0, 0)));

  Vehicle_Funcoes& functions = hud.functions;
  // The GPS button already exists and is only moved, into column 1 between the drawer's opener and
  // the day and night button.
  hud.Named("AbrirGPS").Require<UiRect>().anchoring = BelowMoney(1);
  functions.DiaeNoite =
      hud.Listed(AddRoundButton(hud.screen, "DiaeNoite", "weather-partlycloudy", BelowMoney(2)));
  functions.Guincho =
      hud.Listed(AddRoundButton(hud.screen, "Guincho", "backup-restore", BelowMoney(3)));
  // Shares column 0 with the drawer's opener, and so starts hidden.
  functions.Ativa = hud.Listed(AddRoundButton(hud.screen, "Ativa", "eye", BelowMoney(0)));
  functions.Ativa->object().SetActive(false);
}

// On foot, a ring lights up round the door's button within reach of a door.
void AddWalkingScreen(const Hud& hud) {
  HudSets& sets = hud.functions.hud;
  Object& screen = AddGroup(hud.screen, "CanvasPlayer");
  screen.SetActive(false);
  sets.Fill("CanvasPlayer", screen);
  AddRoundButton(screen, "Configuracao", "pause", BelowMinimap(0, 0))
      .onClick.Add(Calls(hud.modes, &A_MenuController::Configuracao));

  Object& door = hud.controls.controls[enterEndExit].button->object();
  Image& ring = AddDisc(door, "BotaoSair", Stretched(-2), Theme::kAmber, 3);
  ring.SetEnabled(false);
  // Puts the ring out once the player is driving, whatever a door sensor has left it at. Only the
  // Image is disabled, so the object stays active and this check goes on running.
  ring.object().Add<EachFrame>([ring = Ref(ring), controls = Ref(hud.controls)] {
    if (controls->Driving()) ring->SetEnabled(false);
  });
  for (const Vec3 place : hud.truck.body.model->mounts.doors) {
    // The number comes from the sensors stored so far: with none it is Collider1, and the
    // push_back below moves it on. Without that, two doors would get the same name.
    const std::string name = "Collider" + std::to_string(sets.Position.size() + 1);
    Object& zone = hud.truck.root->AddChild(name, place + kUp);
    zone.SetActive(false);
    // A trigger notices the player without standing in the way.
    zone.Add<BoxCollider>(Vec3(3, 1, 3)).SetTrigger(true);
    auto& sensor = zone.Add<AtivarImagemEntrar>();
    sensor.BotaoSair = ring;
    sets.Position.push_back(sensor);
    sets.Fill(name, zone);
  }
}

}  // namespace

void AddHud(const cab::Cab& cab, const cab::Seat& seat, const std::string& kind,
            const SettingsPanel& settings) {
  Object& root = cab.scene.Find<Oficina>()->Vehicle->AddChild("Hud");  // which a workshop hides
  Object& screen = AddCanvas(root, "CanvasHud");
  Object& sheets = AddCanvas(root, "Cabine", kOverPrompts);
  cab.functions.hud.Fill("Cabine", sheets);
  // The values follow the order of Hud's fields, with the cab as the base first. The scene must
  // already have a ZorvSceneController, as it is dereferenced here.
  const Hud hud{
      cab,    seat,   *cab.scene.Find<ZorvSceneController>(), root.Add<A_MenuController>(),
      screen, sheets, AddCanvas(root, "Telas", kOverMenus)};
  ListOthers(hud);
  AddRoundButtons(hud);
  AddWalkingScreen(hud);
  // Stores functions.CamLivre, which AddFreeCameraControls needs, so it has to stay ahead of that
  // call.
  AddDrawer(hud);
  AddWeatherSheet(hud);
  AddMirrorSheet(hud);
  AddFreeCameraControls(hud);
  AddReadouts(hud, kind);
  AddTowAndFuel(hud);
  AddPause(hud, settings);
}

}  // namespace boleia
