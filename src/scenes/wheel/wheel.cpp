/*
 * Builds the prize wheel's scene from wheel.toml: the disc with its sectors, the still parts round
 * it, and the buttons and texts beside it. The number of sectors and their prizes are read into
 * the Roleta component first, and the painting then takes both from there, so what is seen and
 * what the wheel holds agree. The rest is wiring: the component is given the buttons, labels and
 * sounds it works with, and a click on the spin button calls it.
 */
#include "scenes/wheel/wheel.h"

#include "art/sounds/chimes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/escape_key.h"
#include "menus/menu.h"
#include "menus/prize_wheel.h"
#include "menus/quick_settings.h"
#include "scenes/economy/economy.h"
#include "scenes/ui/kit.h"

namespace boleia {
namespace {

constexpr float kDiameter = 500;
constexpr int kBulbs = 24;
constexpr Color kSectorColors[] = {Color::Hex(0x2E9E54), Color::Hex(0x2563A8), Color::Hex(0xCF3A2E),
                                   Color::Hex(0x7B4BB3)};

void ReadPrizes(const Data& data, Roleta& wheel) {
  data["numeroItensRoleta"].Within(2, 36);
  data.Read("numeroItensRoleta", wheel.numeroItensRoleta);
  wheel.premios = data.Get<std::vector<int>>("premios");
  // PaintSectors looks up a prize by sector number, so a list that is too short has to be refused
  // before it gets there.
  if (std::ssize(wheel.premios) < wheel.numeroItensRoleta) {
    data["premios"].Fail("expected a prize for each of the " +
                         std::to_string(wheel.numeroItensRoleta) + " sectors");
  }
}

// A square as large as the wheel, turned so that its top points that far round, clockwise.
Object& AddSpoke(Object& parent, const std::string& name, float degrees) {
  // A child placed at the spoke's top lands on the rim at that angle and is turned with it. The
  // minus sign is there because positive turns about z run anticlockwise.
  Object& spoke = AddGroup(parent, name);
  spoke.SetLocalEuler({0, 0, -degrees});
  return spoke;
}

// Needs the wheel's count and prizes already read. Every sector that holds the highest prize is
// amber, ties included, and the others take the four colours in turn.
void PaintSectors(const Roleta& wheel) {
  const float width = wheel.angulomax();
  const int best = *std::ranges::max_element(wheel.premios);
  for (int k = 0; k < wheel.numeroItensRoleta; ++k) {
    const int prize = wheel.premios[k];
    Object& spoke = AddSpoke(wheel.object(), "Setor" + std::to_string(k), k * width);
    Image& sector = AddDisc(spoke, "Cor", {}, prize == best ? Theme::kAmber : kSectorColors[k % 4]);
    // The first is a whole disc under the rest, and so also has what they leave over.
    sector.fill = Image::Fill::Radial;
    // Half a width back, so that the sector is centred on its spoke and label. With sectors of 45
    // degrees, number 2 has its middle at 90 and runs from 67.5 to 112.5.
    sector.arcStart = -width / 2;
    sector.arcSweep = k == 0 ? 360 : width;
    // The label narrows with its sector: 108 wide at 45 degrees, 24 at 10, and no more than 120.
    // Hence the low minScale, which lets the text shrink to fit.
    Text& label =
        AddLabel(spoke, "premios[" + std::to_string(k) + "]", "R$\n" + std::to_string(prize),
                 At(Corner::Top, {0, 26}, {std::min(2.4f * width, 120.0f), 92}), LabelStyle::Title,
                 Corner::Centre);
    label.minScale = 0.3f;
    if (prize == best) label.color = Theme::kInk;
  }
}

// Later parts are drawn over earlier ones, so the rim and bulbs come before the disc, and the
// trim, hub and pointer after it. The rigid body is on the disc alone, which lets the others stay
// still while it turns.
Roleta& AddWheel(Object& stage, const Data& data) {
  AddDisc(stage, "Aro", Stretched(-26), Color::Hex(0x7A4A12)).shadow = 24;
  for (int i = 0; i < kBulbs; ++i) {
    // Bulbs stand 15 degrees apart. Their number must be even, or two amber ones would meet where
    // the circle closes.
    AddDisc(AddSpoke(stage, "Lampada", 360.0f * i / kBulbs), "Luz",
            At(Corner::Top, {0, -20}, Vec2(14)), i % 2 ? kWhite : Theme::kAmber);
  }
  Object& disc = AddGroup(stage, "Roleta");
  // The lower bound keeps the inertia above zero.
  disc.Add<RigidBody2D>().inertia = data["inertia"].Within(0.01f, 100);
  AudioSource& tick = disc.Add<AudioSource>();
  tick.clip = MakeTick();
  tick.spatialBlend = 0;
  Roleta& wheel = disc.Add<Roleta>();
  ReadPrizes(data, wheel);
  PaintSectors(wheel);

  AddDisc(stage, "Friso", Stretched(-2), Theme::kAmber, 6);
  AddIcon(AddDisc(stage, "Cubo", Centred(Vec2(110)), Theme::kInk).object(), "Icon", "truck",
          Stretched(22), Theme::kAmber);
  AddIcon(stage, "Ponteiro", "map-marker", At(Corner::Top, {0, -62}, Vec2(96))).shadow = true;
  return wheel;
}

void AddControls(Object& column, Roleta& wheel) {
  AddLabel(column, "Titulo", "Roleta de prêmios", Tall(60), LabelStyle::Title, Corner::Centre);
  wheel.textoResultado =
      AddLabel(column, "textoResultado", "", Tall(76), LabelStyle::Value, Corner::Centre);
  // Empty and hidden until there is a result to show.
  wheel.textoResultado->object().SetActive(false);

  Button& spin =
      AddButton(column, "GirarRoleta", "Girar", Tall(76), ButtonStyle::Primary, "autorenew");
  Button& back = AddButton(column, "VaiproMenu", "Menu", Tall(Theme::kTouch),
                           ButtonStyle::Secondary, "arrow-left");
  spin.onClick.Add(Calls(wheel, &Roleta::GirarRoleta));
  // The way back to the menu goes as soon as a spin is asked for. The wheel holds both buttons,
  // through the two fields set below.
  spin.onClick.Add(Hides(back.object()));
  back.onClick.Add(Calls(column.Add<Menu>(), &Menu::ChangeScene, "menu"));
  back.object().Add<ClickedByEscape>();
  wheel.girarRoletaBtn = spin.object();
  wheel.VaiproMenu = back.object();
}

}  // namespace

void BuildWheel(Scene& scene) {
  const Data data = scene.engine().LoadData("wheel.toml");
  Object& services = scene.Add("Services");
  services.Add<Jogador>();
  services.Add<Resolucao>();  // harmless here, where there is no 3D view

  Object& canvas = AddCanvas(scene, "Canvas");
  AddImage(canvas, "Fundo", {}, Color::Hex(0x24507F)).gradient = Color::Hex(0x40384A);
  // The wheel spans -415 to 85 across, 111 with its rim, and the controls 150 to 460, so a change
  // to kDiameter or either offset has to keep them apart.
  Roleta& wheel = AddWheel(AddGroup(canvas, "Palco", Centred(Vec2(kDiameter), {-165, -28})), data);
  AddControls(AddColumn(canvas, "Controles", Centred({310, 260}, {305, -28})), wheel);
  wheel.textoDinheiro = AddMoney(canvas);
  // A source of its own, since the one on the disc has the tick as its clip.
  wheel.Ganhoumoney = services.Add<AudioSource>();
  wheel.Ganhoumoney->clip = MakePrizeChime();
  wheel.Ganhoumoney->spatialBlend = 0;
  // Comes after AddWheel, which reads the prizes and the inertia.
  data.RejectUnread();
}

}  // namespace boleia
