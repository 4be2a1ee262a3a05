/*
 * Shows and hides the HUD by sets. A table gives each element's name and the sets it belongs to,
 * Fill ties a scene object to its row, and Set switches the filled elements that are in the sets
 * it is given. The public modes are sequences of such calls, and a later call overrides an earlier
 * one for an element in both, so their order matters.
 */
#include "cab/hud_sets.h"

#include "engine/ui/rect.h"

namespace boleia {
namespace {

// One bit each, so that a row can be in several sets and a call can name several: kCab is 1 | 2,
// or 3.
enum Sets {
  kHud = 1 << 0,       // gone from a bare screen
  kSeated = 1 << 1,    // gone on foot
  kWalking = 1 << 2,   // there only on foot
  kFree = 1 << 3,      // there with the free camera
  kArrows = 1 << 4,    // can be folded away there
  kUnfolds = 1 << 5,   // brings those back
  kRestores = 1 << 6,  // brings the HUD back
  kViews = 1 << 7,     // the truck's own cameras
  kDims = 1 << 8,      // stays on a bare screen, faintly
  kFades = 1 << 9,     // others decide whether it is active, so it is hidden by its opacity
  kCab = kHud | kSeated,
  kCabImage = kCab | kFades,
  kControl = kDims | kSeated | kFades,
};

struct Row {
  std::string_view name;
  int sets;
};

// clang-format off
constexpr Row kRows[] = {
  {"CameraLivre", kFree}, {"FOV", kFree}, {"LogoVolta", kFree},
  {"Cima", kFree | kArrows}, {"Baixo", kFree | kArrows}, {"Esquerda", kFree | kArrows},
  {"Direita", kFree | kArrows}, {"Sobe", kFree | kArrows}, {"Desce", kFree | kArrows},
  {"OcultaSetas", kFree | kArrows}, {"AtivaSetas", kUnfolds},
  {"CamerasVeh", kViews}, {"Ativa", kRestores}, {"GPS", kHud},

  {"CamLivre", kCab}, {"LimitVel", kCab}, {"RegCamera", kCab}, {"Guincho", kCab},
  {"Limpadores", kCab}, {"BLuzInterna", kCab}, {"DiaeNoite", kCab}, {"Cameraaa", kCab},
  {"Pause", kCab}, {"AjusteRetrovisor", kCab}, {"NumberGPS", kCab}, {"Oculta", kCab},
  {"Cabine", kCab}, {"AbreCabine", kCab},

  {"HandBrake", kCabImage}, {"StartEngine", kCabImage}, {"StartEngineOff", kCabImage},
  {"Farol", kCabImage}, {"Buzina", kCabImage}, {"LuzEsq", kCabImage}, {"LuzDir", kCabImage},
  {"Blinkers", kCabImage}, {"ButtonGPS", kCabImage}, {"Radio", kCabImage},
  {"ArCondicionadoOFF", kCabImage}, {"ArCondicionadoON", kCabImage},
  {"LevantaEixo", kCabImage}, {"AbaixaEixo", kCabImage},
  {"AbreVidro", kCabImage}, {"FechaVidro", kCabImage},
  {"SairCaminhao", kHud | kFades}, {"GearsButton", kHud | kFades},
  {"GearsUp", kHud | kFades}, {"GearsDown", kHud | kFades},

  {"Acelerador", kControl}, {"Brake", kControl}, {"SetaEsq", kControl}, {"SetaDir", kControl},
  {"Volante", kControl},

  {"CameraCaraio", kWalking}, {"Collider1", kWalking}, {"Collider2", kWalking},
  {"CanvasPlayer", kWalking},
};
// clang-format on

void Fade(const Object& element, float opacity) { element.Require<UiRect>().opacity = opacity; }

}  // namespace

void HudSets::Fill(std::string_view name, Object& element) {
  const Row* row = std::ranges::find(kRows, name, &Row::name);
  if (row == std::end(kRows)) throw SceneError("no HUD element '" + std::string(name) + "'");
  // Elements are keyed by their row's index, so "FOV", the second row, is 1. Filling a name again
  // replaces its element.
  elements_[row - kRows] = element;
}

void HudSets::Set(int sets, bool shown) {
  for (const auto& [row, element] : elements_) {
    // One shared bit is enough: a kCab element answers to kHud and to kSeated alike.
    if (!(kRows[row].sets & sets)) continue;
    const bool fades = kRows[row].sets & kFades;
    // A fading element keeps its active state, so hiding it here does not undo what others have
    // decided.
    fades ? Fade(*element, shown ? 1 : 0) : element->SetActive(shown);
  }
}

void HudSets::ShowDriving(bool shown) {
  Set(kHud, shown);
  for (const auto& [row, element] : elements_) {
    // The kControl rows are not in kHud, so the call above passes them by. Only the alpha of the
    // two colours is used.
    if (kRows[row].sets & kDims) Fade(*element, (shown ? CorDoBotaoAtivo : CorDoBotaoPorra).a);
  }
  for (const Ref<Object>& readout : readouts) Fade(*readout, shown ? 1 : 0);
}

void HudSets::ShowArrows(bool shown) {
  Set(kArrows, shown);
  // The two sets are opposites: what unfolds the arrows shows only while they are folded away.
  Set(kUnfolds, !shown);
}

void HudSets::AtivaCameraLivre() {
  Set(kViews | kRestores, false);
  Set(kFree, true);
  // This leaves kRestores alone, so that set stays hidden with the free camera, whereas OcultaCena
  // shows it.
  ShowDriving(false);
}

void HudSets::DesativaCameraLivre() {
  // kUnfolds is not part of kFree and has to be named, or it would stay on screen if the arrows
  // were folded when the free camera ended.
  Set(kFree | kUnfolds, false);
  Set(kViews, true);
  AtivaCena();
}

void HudSets::OcultaCena() {
  ShowDriving(false);
  Set(kRestores, true);
}

void HudSets::AtivaCena() {
  ShowDriving(true);
  Set(kRestores, false);
}

void HudSets::ShowFor(bool seated) {
  // This must come first, because it brings back the whole HUD. A kCab element is in both kHud and
  // kSeated, so in the other order it would reappear for a driver on foot.
  DesativaCameraLivre();
  Set(kSeated, seated);
  Set(kWalking, !seated);
  for (const Ref<Component>& zone : Position) zone->SetEnabled(!seated);
}

}  // namespace boleia
