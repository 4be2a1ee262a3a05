// The coloured lamps, and the section that chooses their colour.
#include "art/workshop/accessories.h"
#include "engine/engine.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "scenes/workshop/pieces.h"
#include "vehicle/vehicle_controller.h"
#include "workshop/bay.h"
#include "workshop/savers.h"

namespace boleia::workshop {
namespace {

// `color` is both the key under "lights" in the settings and the caption on the two swatches, so a
// change of wording needs the same change in the settings.
struct ColorRow {
  const char *color, *allLights, *allLightsHandler, *headlights, *headlightsHandler;
};
constexpr ColorRow kRows[Oficina::kColors] = {
    {"Amarelo", "Amareloo", "CAmarelo", "Fa_Amarelo", "FarolAmarelo"},
    {"Vermelho", "Vermelhoo", "Cvermelho", "Fa_Vermelho", "FarolVermelho"},
    {"Azul", "Azull", "CAzul", "Fa_Azul", "FarolAzul"},
    {"Verde", "Verdee", "Cverde", "Fa_Verde", "FarolVerde"},
    {"Roxo", "Roxoo", "CRoxo", "Fa_Roxo", "FarolRoxo"},
    {"Branco", "Brancoo", "CBranco", "Fa_Branco", "FarolBranco"},
};

// Frames a swatch while its colour is the one in use.
class Ticked : public Component {
 public:
  // `inUse` is kept by reference so that the frame follows the colour as it changes. Whatever owns
  // that colour must outlive the swatch.
  Ticked(const Color& inUse, Color own) : inUse_(inUse), own_(own) {}

  void OnFrame() override {
    Image& face = object().Require<Image>();
    // The match is exact: a colour that has been dimmed or blended on its way to the lamp would
    // leave every swatch without a frame.
    face.outline = inUse_ == own_ ? 3 : 0;
    face.outlineColor = Theme::kAmber;
  }

 private:
  const Color& inUse_;
  Color own_;
};

// Returns the button with no action attached. The face goes on the card itself, not on a child,
// because Ticked looks for an Image on its own object.
Button& AddSwatch(Object& grid, const char* name, const char* caption, Color color,
                  const Color& inUse) {
  Object& card = AddGroup(grid, name);
  AddFace(card, ButtonStyle::Secondary);
  AddDisc(card, "Cor", At(Corner::Top, {0, 10}, Vec2(36)), color);
  AddLabel(card, "Label", caption, Along(Corner::Bottom, 26, 6), LabelStyle::Note, Corner::Centre)
      .color = kWhite;
  card.Add<Ticked>(inUse, color);
  return card.Add<Button>();
}

Object& AddLamps(const Fitting& f) {
  Oficina& oficina = f.oficina;
  const VehicleModel& model = *f.truck.body.model;
  Object& lamps = f.truck.body.root->AddChild("LuzColor");
  lamps.SetActive(false);
  oficina.Projetor = MakeMaterial({.shader = Shader::Additive, .depthOffset = 4});
  // Unlit already: emission on top would bleach it.
  oficina.ColorLight = MakeMaterial(
      {.shader = Shader::Unlit, .emissionMask = EmissionMask::ClearVertices, .depthOffset = 2});
  AddLazyMesh(
      lamps, "Projetor", [&model] { return accessory::GroundGlow(model); }, oficina.Projetor)
      .Add<KeptOnTheGround>()
      .wheelsOf = oficina;
  // Holds the engine and model by reference and the kind by value, as it may run after `f` has
  // gone.
  const auto strips = [&engine = oficina.engine(), &model, kind = f.kind] {
    return accessory::LightStrips(LoadVehicleDesign(engine, kind), model);
  };
  AddLazyMesh(lamps, "ColorLight", strips, oficina.ColorLight);
  // Hung 0.3 below the cab's light mount, with a range of 2.2 to keep the tint near the cab.
  oficina.LuzInterna =
      lamps.AddChild("LuzInterna", model.mounts.cabLight - kUp * 0.3f).Add<Light>();
  oficina.LuzInterna->range = 2.2f;
  oficina.LuzInterna->intensity = 1.6f;
  return lamps;
}

}  // namespace

// The lamps come first, because the swatches hold references to the colours of the cab light and
// the neon material made there.
void FitLights(const Fitting& f, const Page& page) {
  Oficina& oficina = f.oficina;
  Object& lamps = AddLamps(f);
  const auto addGrid = [&](const char* name, const char* heading) -> Object& {
    AddSubheading(page.rows, heading);
    return AddGrid(page.rows, name, Tall(168), 3, 0, 8);
  };
  Object& all = addGrid("Cabine", "Cabine, neon e faróis");
  Object& outside = addGrid("Farois", "Só neon e faróis");
  for (int i = 0; i < Oficina::kColors; ++i) {
    const ColorRow& row = kRows[i];
    const Color color = f.settings["lights"].Get<Color>(row.color);
    // The two swatches of a colour watch different lamps, the first the cab light and the second
    // the neon, so each grid can frame a colour of its own.
    oficina.tints[i] = {
        color, AddSwatch(all, row.allLights, row.color, color, oficina.LuzInterna->color),
        AddSwatch(outside, row.headlights, row.color, color, oficina.ColorLight->color)};
  }
  AddLabel(page.rows, "Nota", "Na estrada, acendem junto com os faróis.", Tall(28),
           LabelStyle::Note);

  auto& saver = oficina.object().Add<SaveFarol>();
  // Each kind of vehicle has its own saved colour. The saver is given the two materials but not
  // the cab light.
  saver.chavePrefs = f.kind + "CorFarol";
  saver.Luz1 = oficina.Projetor;
  saver.Luz2 = oficina.ColorLight;
  saver.SalvarFarol = AddSaveButton(page, "SalvarFarol", "Cor salva");

  // Sits on the workshop's object and not on the lamps, which start inactive and so couldn't
  // switch themselves on.
  auto& colored = oficina.object().Add<ColoredLamps>();
  colored.truck = f.truck.controller;
  colored.workshop = oficina.ObjetoOficina;
  colored.shown = lamps;
  colored.cabLight = oficina.LuzInterna;
  colored.chosen = oficina.ColorLight;
}

}  // namespace boleia::workshop
