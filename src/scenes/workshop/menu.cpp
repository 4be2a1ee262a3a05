// The panel down the right of the screen, and the paint section.
#include "art/workshop/room.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/skins/skins.h"
#include "scenes/workshop/pieces.h"
#include "workshop/adjusters.h"
#include "workshop/finishes.h"

namespace boleia::workshop {
namespace {

constexpr int kOverTheHud = 4;
constexpr float kHeading = 44;
constexpr float kBannerRoom = 50;

// The names and texts of one section. A row's place in the table is its index in oficina.sections,
// so rows can't be reordered on their own.
struct SectionRow {
  const char *panel, *open, *openHandler, *back, *backHandler;
  const char *caption, *blurb, *icon;
};
// clang-format off
constexpr SectionRow kSectionRows[Oficina::kSections] = {
  {"Suspension", "EscolheuSuspensao",  "AbreSuspensão",  "VoltarSuspensão",  "FecharSuspensao",
   "Suspensão",  "Rebaixe, erga ou arqueie",    "swap-vertical"},
  {"Acessorios", "EscolheuAcessorios", "AbreAcessorios", "VoltarAcessorios", "FecharAcessorio",
   "Acessórios", "Buzinas, antenas, defletores", "bullhorn"},
  {"Luzes",      "EscolheuLuzes",      "AbreLuzes",      "VoltarLuzes",      "FecharLuzes",
   "Luzes",      "Neon, cabine e faróis",       "lightbulb"},
  {"Pintura",    "EscolheuPintura",    "AbrePintura",    "VoltarPintura",    "FecharPintura",
   "Pintura",    "Sua foto na lataria, e brilho", "format-paint"},
};
// clang-format on

// Returns the column under its title.
Object& AddSheet(Object& canvas, std::string name, std::string title, std::string icon) {
  // Callers reach the panel through the column's Parent(), so the column has to stay its direct
  // child.
  Anchoring place = Along(Corner::Right, kMenuWidth, Theme::kMargin);
  place.size.y -= kBannerRoom;
  // Moving down by half of what was cut keeps the bottom edge where it was: 50 shorter and 25
  // lower frees all 50 at the top, for the banner.
  place.offset.y -= kBannerRoom / 2;
  Object& panel = AddPanel(canvas, std::move(name), place);
  panel.SetActive(false);
  Object& column = AddColumn(panel, "Column", Stretched(Theme::kMargin));
  Object& heading = AddRow(column, "Heading", Tall(kHeading));
  AddIcon(heading, "Icon", std::move(icon), Wide(36), Theme::kAmber);
  AddLabel(heading, "Title", std::move(title), {}, LabelStyle::Title);
  return column;
}

// The button goes on the card itself, so the whole card can be pressed and not just its label. The
// texts start at 80, which clears the icon, as that ends at 18 + 44 = 62.
Button& AddSectionCard(Object& column, const SectionRow& row) {
  Object& card = AddGroup(column, row.open, {});
  AddFace(card, ButtonStyle::Secondary);
  AddIcon(card, "Icon", row.icon, At(Corner::Left, {18, 0}, Vec2(44)), Theme::kAmber);
  AddLabel(card, "Label", row.caption, At(Corner::Left, {80, 14}, {270, 34}), LabelStyle::Heading);
  AddLabel(card, "Blurb", row.blurb, At(Corner::Left, {80, -17}, {270, 24}), LabelStyle::Note);
  AddIcon(card, "Onward", "chevron-right", At(Corner::Right, {12, 0}, Vec2(30)), Theme::kMuted);
  return card.Add<Button>();
}

void AddLeaveButtons(Oficina& oficina, Object& column) {
  constexpr const char* kNames[][2] = {{"VoltarOficina1", "VoltarMenu"},
                                       {"VoltarOficina2", "Oficina2"}};
  // kNames needs a pair for every branch; with more than two branches this would read past its
  // end. Both buttons carry the same caption, and each has a holder of its own so that they can be
  // shown separately.
  for (size_t i = 0; i < oficina.branches.size(); ++i) {
    Object& holder = AddGroup(column, kNames[i][0], Tall(Theme::kTouch));
    oficina.branches[i].VoltarOficina = holder;
    oficina.branches[i].leave =
        AddButton(holder, kNames[i][1], "Pegar a estrada", {}, ButtonStyle::Primary, "exit-to-app");
  }
}

}  // namespace

// Builds the whole panel, hidden, and returns one page for each section in the order of the table.
// The pages start without content. The functions that fit each section fill them in, and they
// count on oficina.sections being set here.
std::vector<Page> AddMenu(const Fitting& f, Object& gates) {
  Oficina& oficina = f.oficina;
  Object& canvas = AddCanvas(oficina.object(), "OficinaEntra", kOverTheHud);
  canvas.SetActive(false);
  oficina.OficinaEntra = canvas;
  // Leaves out the strip that the menu covers, so the hint and the notice are centred on the part
  // of the view that can still be seen.
  Object& stage = AddGroup(canvas, "Stage", Inset(0, 0, kMenuWidth + Theme::kMargin, 0));
  AddLabel(stage, "DicaDaCamera", "Arraste para girar a câmera",
           Along(Corner::Bottom, 30, Theme::kMargin), LabelStyle::Hud, Corner::Centre)
      .size = 20;
  Toast& notice = AddToast(stage, "AvisoDaOficina", "check");
  notice.object().Require<UiRect>().anchoring = At(Corner::Bottom, {0, 64}, {400, 56});

  Object& start = AddSheet(canvas, "CanvasInicial", "Oficina", "wrench");
  // AddSheet returns the column, while the workshop needs the panel round it.
  oficina.CanvasInicial = start.Parent();
  std::vector<Page> pages;
  for (int i = 0; i < Oficina::kSections; ++i) {
    const SectionRow& row = kSectionRows[i];
    Object& column = AddSheet(canvas, row.panel, row.caption, row.icon);
    Object& rows = AddScrollList(column, std::string(row.panel) + "Lista");
    rows.Require<UiLayout>().spacing = 6;
    Object& footer = AddRow(column, "Footer", Tall(Theme::kTouch));
    // The card that opens the section goes on the start sheet, and the button back goes in the
    // section's own footer.
    oficina.sections[i] = {
        column.Parent(), AddSectionCard(start, row),
        AddButton(footer, row.back, "Voltar", {}, ButtonStyle::Secondary, "arrow-left")};
    // All the pages share the one notice, so a new message takes the place of whatever it was
    // showing.
    pages.push_back({rows, footer, notice});
  }
  // Added after the loop, so the gate slider comes below the section cards, and the leave buttons
  // below that. The slider ends at the gates' full travel.
  AddSliderRow(start, "SliderDis", "Abrir o portão", 0, kWorkshopGateTravel)
      .object()
      .Add<DeslizarVidro>()
      .Target = gates;
  AddLeaveButtons(oficina, start);
  return pages;
}

void AddSubheading(Object& rows, std::string text) {
  AddLabel(rows, "Subheading", std::move(text), Tall(26), LabelStyle::Note).color = Theme::kAmber;
}

Button& AddSaveButton(const Page& page, std::string name, std::string confirmation) {
  Button& save =
      AddButton(page.footer, std::move(name), "Salvar", {}, ButtonStyle::Primary, "content-save");
  // Shows the notice for two seconds and does no saving. The caller must connect that part, and
  // the message comes with the click, whatever the outcome.
  save.onClick.Add(Calls(page.notice, &Toast::Show, std::move(confirmation), 2.0f));
  return save;
}

// Two buttons act as one switch, with one of them in view at a time. The page opens with the offer
// to turn reflections on, so the other button and the finish controls start hidden.
void FitPaint(const Fitting& f, const Page& page) {
  Object& rows = page.rows;
  // On the page: it must start after the cab, which makes the paint shine whatever the switch says.
  auto& shaders = rows.Add<TrocaShader>();
  shaders.AtivaReflexos = AddButton(rows, "AtivaReflexos", "Ligar reflexos", Tall(Theme::kTouch),
                                    ButtonStyle::Secondary, "auto-fix");
  shaders.DesativaReflexos = AddButton(rows, "DesativaReflexos", "Desligar reflexos",
                                       Tall(Theme::kTouch), ButtonStyle::Secondary, "auto-fix");
  shaders.DesativaReflexos->object().Require<Image>().color = Theme::kChosen;
  shaders.DesativaReflexos->object().SetActive(false);
  // Made before the subheading to keep its place right under the switch, then passed both to the
  // switch, as SliderReflexos, and to AddSkinControls. It has room for two rows.
  Object& finish = AddColumn(rows, "SliderReflexos", Tall(2 * Theme::kTouch), 0);
  finish.SetActive(false);
  shaders.SliderReflexos = finish;
  AddSubheading(rows, "Uma imagem na lataria");
  AddSkinControls(rows, finish, f.truck.body, f.kind);
  // Read last, so that it is the material the paint has once the skin controls are in place.
  shaders.Base = f.truck.body.paint->Require<MeshRenderer>().material;
}

}  // namespace boleia::workshop
