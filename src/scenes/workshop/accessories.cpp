// The accessories on the truck, and the section that fits them.
#include "art/workshop/accessories.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/workshop/pieces.h"
#include "workshop/adjusters.h"
#include "workshop/savers.h"

namespace boleia::workshop {
namespace {

constexpr float kWordsRange = 45;  // m

// `object` names the model on the truck, `row`, `fit` and `remove` name parts of the list, and
// `caption` and `icon` are what the player sees.
struct AccessoryRow {
  const char *object, *row, *fit, *fitHandler, *remove, *removeHandler;
  const char *caption, *icon;
};
// In the order of Oficina::AccessoryId, which is also their order in the save.
// clang-format off
constexpr AccessoryRow kRows[Oficina::kAccessories] = {
  {"Lameiro",   "CompraLameiro",   "LameiroComprado",   "AtivarLameiro",
   "LameiroDesativado",   "DesativarLameir",    "Lameirão",      "flag"},
  {"Carenagem", "CompraCarenagem", "CarenagemComprada", "AtivarCarenage",
   "CarenagemDesativada", "DesativarCarenage",  "Carenagem",     "shield"},
  {"Foguinho",  "CompraFoguinho",  "FoguinhoComprado",  "AtivarFoguinho",
   "FoguinhoDesativado",  "DesativarFoguin",    "Foguinho",      "fire"},
  {"Buzina",    "CompraBuzina",    "BuzinaComprada",    "AtivarBuzina",
   "BuzinaDesativado",    "DesativarBuzin",     "Buzinas a ar",  "bullhorn"},
  {"AntenaPx",  "CompraPX",        "PXComprado",        "AtivarPX",
   "PXCDesativado",       "DesativarPX",        "Antenas PX",    "radio-tower"},
  {"Defletor1", "CompraDefletor",  "DefletorComprado",  "AtivarDefletor",
   "DefletorDesativado",  "DesativarDefletor",  "Aerofólio",     "weather-windy"},
  {"Defletor2", "CompraDefletor1", "Defletor1Comprado", "AtivarDefletor1",
   "Defletor1Desativado", "DesativarDefletor1", "Defletor alto", "truck"},
};
// clang-format on

// Keeps each pair of buttons true to its accessory, which the saver or another accessory may have
// switched, and saves every change.
class Checklist : public Component {
 public:
  Ref<Oficina> oficina;
  Ref<SaveObjs> saver;

  // Looks at the models on every frame instead of listening for clicks, so it doesn't matter who
  // switched them. It reads the model's own flag, which stays true to the choice even if a parent
  // is hidden.
  void OnFrame() override {
    for (const Oficina::Accessory& accessory : oficina->accessories) {
      const bool fitted = accessory.model->ActiveSelf();
      accessory.fit->object().SetActive(!fitted);
      accessory.remove->object().SetActive(fitted);
    }
    saver->Save();
  }
};

// Makes an empty object on the truck for each accessory, with its row of buttons. AddModels and
// AddApron hang the shapes from these objects later, so this has to run first.
void AddRows(const Fitting& f, Object& rows) {
  auto& saver = f.oficina.object().Add<SaveObjs>();
  // The kind of vehicle is part of the key, so each kind keeps its own set of accessories.
  saver.idUnica = f.kind + "Acessorio";
  for (int i = 0; i < Oficina::kAccessories; ++i) {
    const AccessoryRow& accessory = kRows[i];
    Object& model = f.truck.body.root->AddChild(accessory.object);
    model.SetActive(false);
    saver.objs.push_back(model);
    Object& row = AddRow(rows, accessory.row, Tall(Theme::kTouch));
    AddIcon(row, "Icon", accessory.icon, Wide(30), Theme::kMuted);
    AddLabel(row, "Caption", accessory.caption);
    Button& remove =
        AddButton(row, accessory.remove, "Instalado", Wide(160), ButtonStyle::Secondary, "check");
    remove.object().Require<Image>().color = Theme::kChosen;
    // Agrees with the model, which starts out inactive. Of the two buttons one shows at a time, so
    // they share a place in the row.
    remove.object().SetActive(false);
    f.oficina.accessories[i] = {
        model, AddButton(row, accessory.fit, "Instalar", Wide(160), ButtonStyle::Secondary, "plus"),
        remove};
  }
  Checklist& checklist = rows.Add<Checklist>();
  checklist.oficina = f.oficina;
  checklist.saver = saver;
}

// Returns the horns.
Object& AddModels(const Fitting& f) {
  // The makers below hold this by reference and may run long after this function returns, so the
  // truck's model must outlive them.
  const VehicleModel& model = *f.truck.body.model;
  // Loads the design when a maker runs, not while the scene is being built. The kind is copied
  // because `f` may be gone by then, while the engine is held by reference.
  const auto design = [&engine = f.oficina.engine(), kind = f.kind] {
    return LoadVehicleDesign(engine, kind);
  };
  const auto painted = MakeMaterial({.shader = Shader::Standard, .glossiness = 0.6f});
  // Puts the mesh on a child called "Model", so that switching the accessory's own object shows or
  // hides whatever hangs from it.
  const auto add = [&](Oficina::AccessoryId id, std::function<MeshData()> make, auto material) {
    return &AddLazyMesh(*f.oficina.accessories[id].model, "Model", std::move(make), material);
  };
  using namespace accessory;
  // The fairing, antennas, roof wing and deflector share the one `painted` material, so a change
  // to it shows on all four.
  add(
      Oficina::Carenagem, [=, &model] { return Fairing(design(), model); }, painted);
  add(
      Oficina::AntenaPx, [=] { return Antennas(design()); }, painted);
  add(
      Oficina::Defletor1, [=, &model] { return RoofWing(design(), model); }, painted);
  add(
      Oficina::Defletor2, [=, &model] { return RoofDeflector(design(), model); }, painted);
  constexpr const char* kFlameNames[kFlameLayers] = {"Foguinho1", "Foguinho2", "Foguinho3",
                                                     "Foguinho4"};
  // The layers lie over each other, and depth offsets of 1 to 4 give them a fixed order. Each
  // maker copies `i`; by reference it would be read after the loop had ended.
  for (int i = 0; i < std::ssize(kFlameNames); ++i) {
    Object* layer = add(
        Oficina::Foguinho, [=, &model] { return Flames(design(), model, i); },
        MakeMaterial({.depthOffset = i + 1}));
    layer->name = kFlameNames[i];
    f.oficina.FoguinhoParts[i] = layer->Require<MeshRenderer>();
  }
  // Borrows the truck's own chrome material instead of making one, so the horns match the rest of
  // the chrome.
  return *add(
      Oficina::Buzina, [&model] { return Horns(model); },
      f.truck.body.chrome->Require<MeshRenderer>().material);
}

// Moving a slider fits the accessory, so that there is something to see.
Slider& AddAdjuster(const Fitting& f, Object& rows, Oficina::AccessoryId id, const char* name,
                    const char* caption, float least = 0, float most = 1) {
  Slider& slider = AddSliderRow(rows, name, caption, least, most);
  // Held() tells the player's hand from a value set by code. Without it, giving a slider its
  // starting value could fit an accessory that nobody asked for.
  slider.onValueChanged.Add([&oficina = f.oficina, &slider, id](float) {
    if (slider.Held()) oficina.Ativar(id);
  });
  return slider;
}

// Adds the width slider as well as the apron. What it returns is the sheet itself, not the
// accessory's object, which AddRows made.
Object& AddApron(const Fitting& f, Object& rows) {
  const VehicleModel& model = *f.truck.body.model;
  Object& apron = *f.oficina.accessories[Oficina::Lameiro].model;
  // The object is moved to the apron's top edge, and the part to be scaled is a child, so the
  // width changes about that point and the object keeps its own scale.
  apron.SetLocalPosition(accessory::ApronTop(model));
  auto& width = apron.Add<ScaleControl>();
  width.Lameiro = apron.AddChild("Largura");
  width.AumentaObjeto =
      AddAdjuster(f, rows, Oficina::Lameiro, "AumentaObjeto", "Largura", 0.6f, 1.15f);
  // Starts the slider at the control's own width. It is set before the handler below is added, and
  // the slider isn't held, so the apron stays as it was.
  width.AumentaObjeto->value = width.x;
  width.AumentaObjeto->onValueChanged.Add([&width](float value) { width.x = value; });
  Object& sheet = AddLazyMesh(
      *width.Lameiro, "Model", [&model] { return accessory::Apron(model); }, MakeMaterial());
  // The words hang from the sheet, so they widen with it.
  AddLettering(sheet, "Words", {accessory::ApronWords(model)}, kWordsRange);
  return sheet;
}

// The mover works in the world, so it runs only while the section is open and the truck stands
// still, and starts each time from where the horns are now.
void AddHornMover(const Fitting& f, Object& rows, Object& horns) {
  auto& mover = rows.Add<MoverComSlide>();
  mover.objeto = horns;
  // The reach is uneven: along x the horns may go 0.5 one way but 0.15 the other. The sliders
  // themselves all run from -1 to 1.
  mover.minX = -0.5f, mover.maxX = 0.15f;
  mover.minY = -0.08f, mover.maxY = 0.12f;
  mover.minZ = -0.15f, mover.maxZ = 0.15f;
  mover.sliderX = AddAdjuster(f, rows, Oficina::Buzina, "sliderX", "Para a frente", -1);
  mover.sliderY = AddAdjuster(f, rows, Oficina::Buzina, "sliderY", "Para cima", -1);
  mover.sliderZ = AddAdjuster(f, rows, Oficina::Buzina, "sliderZ", "Para o lado", -1);
  Object& row = AddRow(rows, "Posicao", Tall(Theme::kTouch));
  AddButton(row, "ResetarPosicao", "Restaurar", {}, ButtonStyle::Secondary, "undo")
      .onClick.Add(Calls(mover, &MoverComSlide::ResetarPosicao));
  AddButton(row, "AplicarPosicao", "Fixar", {}, ButtonStyle::Secondary, "check")
      .onClick.Add(Calls(mover, &MoverComSlide::AplicarPosicao));
  // Hooked to the card that opens the section, which AddMenu must have made already.
  f.oficina.sections[Oficina::Acessorios].open->onClick.Add([&mover, &horns] {
    // Takes the place of the horns' parent, since the horns themselves may have been shifted by
    // the mover. AplicarPosicao has no argument, so the new start must be stored before it is
    // called.
    mover.posicaoInicial = horns.Parent()->Position();
    mover.AplicarPosicao();
  });
}

}  // namespace

// The order is both that of the page, from top to bottom, and that of need: the rows make the
// accessory objects, the models fill them, and the mover wants the horns that AddModels returns.
// The apron's sheet goes back to the caller.
Object& FitAccessories(const Fitting& f, const Page& page) {
  AddRows(f, page.rows);
  Object& horns = AddModels(f);
  AddSubheading(page.rows, "Lameirão, para esta viagem");
  Object& apron = AddApron(f, page.rows);
  AddSubheading(page.rows, "Posição das buzinas, para esta viagem");
  AddHornMover(f, page.rows, horns);
  return apron;
}

}  // namespace boleia::workshop
