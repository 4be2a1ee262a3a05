// The three faces of the top right corner, and the strip that stands in for the gauges in the cab.
#include "cab/blinkers.h"
#include "cab/hud_modes.h"
#include "cab/speed_readout.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "scenes/hud/pieces.h"
#include "state/money.h"
#include "vehicle/vehicle_controller.h"

namespace boleia::hud {
namespace {

class FrameRateText : public Component {
 public:
  void OnFrame() override {
    ++frames_;
    // Real time, because the pause sets the time scale to 0 and scaled seconds would then stop
    // adding up.
    seconds_ += engine().time.realDelta;
    // Also keeps the division below away from zero.
    if (seconds_ < 1) return;
    object().Require<Text>().text = std::to_string(std::lround(frames_ / seconds_)) + " fps";
    frames_ = seconds_ = 0;
  }

 private:
  float frames_ = 0, seconds_ = 0;
};

// The text starts empty, and whoever is given the reading fills it in.
Text& AddReading(Object& parent, const char* name, const Anchoring& at, float size,
                 Corner align = Corner::Centre) {
  Text& text = AddLabel(parent, name, "", at, LabelStyle::Hud, align);
  text.size = size;
  return text;
}

// Takes the minimap's place, and goes on to the next face when tapped.
Button& AddCard(const Hud& hud, const char* name, void (A_MenuController::*next)()) {
  // Copies the minimap's parent and anchoring, so modes.MiniMapa must be set first. The card
  // starts hidden because the minimap is the face shown at the start.
  Object& card = AddGroup(*hud.modes.MiniMapa->Parent(), name,
                          hud.modes.MiniMapa->Require<UiRect>().anchoring);
  AddFace(card, ButtonStyle::Glass, 22);
  card.SetActive(false);
  Button& button = card.Add<Button>();
  button.onClick.Add(Calls(hud.modes, next));
  return button;
}

void AddMinimapFace(const Hud& hud) {
  Object& minimap = hud.Named("MiniMapa");
  // Stored before anything else, as AddCard reads it for both of the other faces.
  hud.modes.MiniMapa = minimap;
  AddImage(minimap, "Rodape", Along(Corner::Bottom, 22, 5), Theme::kGlass, Image::kRound);
  Text& speed =
      AddReading(minimap, "TextoKM2", At(Corner::BottomLeft, {14, 6}, {100, 20}), 14, Corner::Left);
  // The label is kept twice: as a Text for the functions that write the speed, and as an object
  // for the menu controller.
  hud.functions.TextoVelocidade2 = speed;
  hud.modes.TextoKM2 = speed.object();
  Text& rate =
      AddReading(minimap, "FPS", At(Corner::BottomRight, {14, 6}, {64, 20}), 14, Corner::Right);
  rate.color = Theme::kMuted;
  // The component and its label share an object, since FrameRateText writes to the Text beside it.
  hud.modes.FPS = rate.object().Add<FrameRateText>().object();
}

// The middle face. A tap on the card calls DesativarKM, while the fuel card further down calls
// DesativarFPS.
void AddSpeedFace(const Hud& hud) {
  A_MenuController& modes = hud.modes;
  modes.AtivaKMDesativaGPS = AddCard(hud, "AtivaKMDesativaGPS", &A_MenuController::DesativarKM);
  Object& card = modes.AtivaKMDesativaGPS->object();
  hud.functions.TextoVelocidade = AddReading(card, "ValorKMH", Centred({180, 110}, {0, 16}), 88);
  modes.ValorKMH = hud.functions.TextoVelocidade->object();
  modes.TextoKMH = AddLabel(card, "TextoKMH", "km/h", Centred({180, 30}, {0, -58}),
                            LabelStyle::Value, Corner::Centre)
                       .object();
}

void AddFuelFace(const Hud& hud) {
  A_MenuController& modes = hud.modes;
  modes.AtivaFPSDesativaKM = AddCard(hud, "AtivaFPSDesativaKM", &A_MenuController::DesativarFPS);
  Object& card = modes.AtivaFPSDesativaKM->object();
  // An icon and a value given the same `top` make one line of the card: fuel at 22, sleep at 96,
  // money at 146. The bar at 64 belongs to the fuel above it.
  const auto icon = [&](const char* name, const char* symbol, float top) -> Object& {
    return AddIcon(card, name, symbol, At(Corner::TopLeft, {18, top}, Vec2(32)), Theme::kAmber)
        .object();
  };
  const auto value = [&](const char* name, float top) -> Text& {
    return AddReading(card, name, At(Corner::TopRight, {18, top}, {126, 32}), 24, Corner::Right);
  };
  modes.ImagemGasolina = icon("ImagemGasolina", "gas-station", 22);
  Text& fuel = value("Gasolina", 22);
  modes.Gasolina = fuel.object();
  // A list, because the fuel is shown in two places: AddCabStrip appends the second text.
  hud.functions.TextoFuel.push_back(fuel);
  hud.functions.Barra_Combustível.push_back(AddProgressBar(
      card, "Barra_Combustível", At(Corner::Top, {0, 64}, {164, 10}), Theme::kGreen));
  modes.ImagemSono = icon("ImagemSono", "sleep", 96);
  hud.functions.txt = value("Sono", 96);
  modes.Sono = hud.functions.txt->object();
  icon("ImagemDinheiro", "wallet", 146);
  Text& money = value("DinheiroDoPainel", 146);
  // The display sits on the very label it is pointed at, so the money needs no other wiring here.
  money.object().Add<MoneyDisplay>().MoneyUI = money;
  modes.Dinheiro = money.object();
}

// Arrows at either end, `inset` from it, and a brake lamp.
void FitTellTales(Luzes& lights, const Hud& hud, float inset, Color color) {
  // The lamps become children of the object that carries the Luzes component, so that component
  // must already be on the strip.
  Object& strip = lights.object();
  const auto arrow = [&](const char* name, const char* icon, Corner end) -> Object& {
    return AddIcon(strip, name, icon, At(end, {inset, 0}, Vec2(22)), color).object();
  };
  lights.LuzPiscaEsq = arrow("LuzPiscaEsq", "arrow-left-bold", Corner::Left);
  lights.LuzPiscaDir = arrow("LuzPiscaDir", "arrow-right-bold", Corner::Right);
  // The brake lamp is a thin bar, 120 wide and 3 high, along the strip's top edge.
  lights.LuzFreio =
      AddImage(strip, "LuzFreio", At(Corner::Top, {0, 0}, {120, 3}), Theme::kRed, 2).object();
  lights.follows = hud.truck.controller;
}

void AddCabStrip(const Hud& hud, const std::string& kind) {
  Vehicle_Funcoes& functions = hud.functions;
  // Two levels, because two things hide the strip: the holder goes with the other readouts, and
  // the strip inside it follows the seat camera. On a single object each would overwrite the
  // other.
  Object& holder = AddGroup(hud.screen, "PainelInterno");
  functions.hud.readouts.push_back(holder);
  Object& strip =
      AddPanel(holder, "Faixa", At(Corner::Bottom, {0, 8}, {340, 40}), PanelStyle::Glass);
  functions.TextoMarchas = AddReading(strip, "TextoMarchas", Centred({30, 30}, {-102, 0}), 22);
  functions.TextoMarchas->color = Theme::kAmber;
  Text& speed = AddReading(strip, "Velocidade", Centred({50, 32}, {-54, 0}), 24, Corner::Right);
  AddLabel(strip, "Unidade", "km/h", Centred({44, 24}, {-2, -2}), LabelStyle::Note).size = 15;
  AddIcon(strip, "Icon", "gas-station", Centred(Vec2(20), {42, 0}), Theme::kMuted);
  functions.TextoFuel.push_back(AddReading(strip, "TextoFuel", Centred({60, 26}, {86, 0}), 18));
  // The pickup's speed is written by a component of its own. For other kinds the text joins the
  // list Velocidade_Radar, so the label has one source in either case.
  if (kind == "pickup") {
    auto& own = speed.object().Add<Vel_Oroch>();
    own.TextoVelocidade = speed;
    own.Controlador = hud.truck.controller;
  } else {
    functions.Velocidade_Radar.push_back(speed);
  }
  FitTellTales(strip.Add<Luzes>(), hud, 28, Theme::kGreen);

  // From the seat the dashboard's own dials are read, and the gauges would cover them.
  holder.Add<EachFrame>([strip = Ref(strip), camera = Ref(hud.seat.camera),
                         gauges = Ref(hud.Named("Gauges/background").Require<UiRect>())] {
    // Checked each frame on the holder, since the strip is inactive outside the cab and could not
    // wake itself.
    strip->SetActive(camera->Running());
    // Only the opacity changes, so the background stays active and its own visibility switch is
    // left alone.
    gauges->opacity = camera->Running() ? 0 : 1;
  });
}

}  // namespace

// The minimap has to come first, because the speed and fuel cards take their place from it.
void AddReadouts(const Hud& hud, const std::string& kind) {
  AddMinimapFace(hud);
  AddSpeedFace(hud);
  AddFuelFace(hud);
  AddCabStrip(hud, kind);
}

}  // namespace boleia::hud
