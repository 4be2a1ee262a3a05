/*
 * Builds the on-screen command buttons from two tables: kLoose, whose buttons sit directly on the
 * screen, and kFolded, whose buttons go into a drawer behind a button of its own. Rows of both
 * pass through AddCommandButton, which gives the controller the button for its command and the
 * display a lamp to light. The controller keeps one button for a command, so a command belongs in
 * one table only. Entries in the display's shown list tie some of the objects to a mode, such as
 * driving or on foot.
 */
#include <variant>

#include "art/controls/control_art.h"
#include "engine/render/texture.h"
#include "scenes/controls/pieces.h"
#include "vehicle/controls/controls_display.h"
#include "vehicle/controls/scene_controller.h"

namespace boleia {
namespace {

using enum Command;
using Symbol = std::variant<const char*, DashSymbol>;  // an icon's name, or one of ours

constexpr Color kLitGreen = Color::Hex(0x2E9E52), kLitBlue = Color::Hex(0x2780C4);

struct Look {
  Command command;
  Symbol symbol;
  // Used by the rows that name no colour.
  Color lit = Theme::kChosen;
};

struct Loose {
  Look look;
  Anchoring at;
};

// Has no place of its own, since the drawer's grid sets it.
struct Folded {
  Look look;
  const char* caption;
};

Anchoring Round(Corner corner, float x, float y) { return At(corner, {x, y}, Vec2(Theme::kTouch)); }

// Those that a thumb must find while driving.
// clang-format off
const Loose kLoose[] = {
  {{flashesLeftAlert,  "arrow-left-bold",  kLitGreen},  Round(Corner::BottomLeft, 88, 282)},
  {{flashesRightAlert, "arrow-right-bold", kLitGreen},  Round(Corner::BottomLeft, 156, 282)},
  {{hornInput,         DashSymbol::Horn},               Round(Corner::BottomLeft, 224, 282)},
  {{increasedGear,     "plus"},                         Round(Corner::BottomRight, 20, 292)},
  {{decreasedGear,     "minus"},                        Round(Corner::BottomRight, 20, 224)},
  {{handBrakeInput,    DashSymbol::Handbrake, Theme::kRed}, Round(Corner::BottomRight, 214, 160)},
  {{switchingCameras,  "video"},                        BelowMinimap(1, 0)},
  {{enterEndExit,      "walk"},                         BelowMinimap(2, 0)},
  {{pause,             "pause"},                        BelowMinimap(0, 0)},
};

const Folded kFolded[] = {
  {{mainLightsInput,        DashSymbol::DippedBeam, kLitGreen}, "Luzes"},
  {{headlightsInput,        DashSymbol::MainBeam, kLitBlue},    "Faróis"},
  {{extraLightsInput,       "spotlight-beam"},                  "Auxiliares"},
  {{warningLightsInput,     DashSymbol::Hazard, Theme::kRed},   "Alerta"},
  {{startTheVehicle,        "power", kLitGreen},                ""},
  {{manualOrAutoGears,      DashSymbol::GearGate},              "Manual"},
  {{changeSuspensionHeight, DashSymbol::RideHeight},            "Suspensão"},
  {{reloadScene,            "reload"},                          "Reiniciar"},
};
// clang-format on

void AddSymbol(Object& button, const Symbol& symbol, const Anchoring& at) {
  // get_if gives null when the symbol is a DashSymbol, which is then painted into a texture. White
  // leaves the painted colours as they are, and without repeat the edges do not bleed into each
  // other.
  if (const auto* icon = std::get_if<const char*>(&symbol)) {
    AddIcon(button, "Icon", *icon, at);
  } else {
    AddImage(button, "Icon", at, kWhite).texture =
        MakeTexture(PaintDashSymbol(std::get<DashSymbol>(symbol)), {.repeat = false});
  }
}

Object& AddCommandButton(Object& parent, ControlsDisplay& display, const Look& look,
                         const Anchoring& at, ButtonStyle style, float radius) {
  Object& button = AddGroup(parent, std::string(InfoOf(look.command).buttonName), at);
  Image& face = AddFace(button, style, radius);
  // Takes the face's present colour as the unlit one, so the face must already have its style and
  // must not be tinted before this.
  display.lamps.push_back({look.command, face, face.color, look.lit});
  display.controller->controls[look.command].button = button.Add<Button>();
  return button;
}

Object& AddCaption(Object& button, std::string name, std::string caption) {
  Text& label = AddLabel(button, std::move(name), std::move(caption), Along(Corner::Bottom, 22, 4),
                         LabelStyle::Body, Corner::Centre);
  label.size = 16;
  // Keeps a long caption such as "Reiniciar" on one line, as the strip is only 22 high.
  label.wrap = false;
  return label.object();
}

// It opens to the left of its button's block, and is as tall as the buttons that it has to offer.
Object& AddDrawer(Object& parent, ControlsDisplay& display) {
  Object& drawer = AddPanel(parent, "Comandos", Pinned(Corner::TopRight, {224, 232}, 404));
  auto& grid = drawer.Add<UiLayout>();
  grid.kind = UiLayout::Kind::Grid;
  grid.columns = 4;
  grid.rowHeight = 76;
  grid.spacing = 8;
  grid.padding = Vec2(Theme::kGap);
  // The height follows the rows: eight buttons in four columns make two, so 2 * 76 + 8 = 160, plus
  // the padding.
  grid.fitsContent = true;

  for (const auto& [look, caption] : kFolded) {
    Object& button =
        AddCommandButton(drawer, display, look, {}, ButtonStyle::Secondary, Theme::kRadius);
    AddSymbol(button, look.symbol, At(Corner::Top, {0, 11}, Vec2(34)));
    // Gets two captions in the same place, which the controller holds as On and Off, so the
    // caption in the table is not used.
    if (look.command == startTheVehicle) {
      display.controller->On = AddCaption(button, "On", "Ligar");
      display.controller->Off = AddCaption(button, "Off", "Desligar");
    } else {
      AddCaption(button, "Label", caption);
    }
  }
  // Starts shut; the button that folds it is added by AddCommandButtons.
  drawer.SetActive(false);
  return drawer;
}

}  // namespace

void AddCommandButtons(Object& screen, ControlsDisplay& display) {
  for (const auto& [look, at] : kLoose) {
    Object& button = AddCommandButton(screen, display, look, at, ButtonStyle::Glass, Image::kRound);
    AddSymbol(button, look.symbol, Stretched(12));
    // The one loose button with two icons: the walker while driving, and the truck while on foot.
    // The first is looked up as "Icon", the name that AddSymbol gives to both kinds of symbol.
    if (look.command != enterEndExit) continue;
    display.shown.push_back({button.Find("Icon"), ControlsDisplay::kDriving});
    display.shown.push_back(
        {AddIcon(button, "Enter", "truck", Stretched(12)).object(), ControlsDisplay::kOnFoot});
  }
  Object& folding = AddGroup(screen, "Folding");
  // The drawer and its opener are both children of this group, so one entry hides the two together
  // where there is no touch screen.
  display.shown.push_back({folding, ControlsDisplay::kTouch});
  AddRoundButton(folding, "MaisComandos", "dots-horizontal", BelowMinimap(0, 1))
      .onClick.Add(Folds(AddDrawer(folding, display)));
}

}  // namespace boleia
