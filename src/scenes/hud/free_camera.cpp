// The free camera's arrows and zoom, where the gauges were.
#include "cab/touch_cameras.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "scenes/hud/pieces.h"

namespace boleia::hud {
namespace {

// One held button: `cell` is its place in a grid, `move` the axis it drives, and `direction` the
// sign passed while it is down.
struct Arrow {
  const char* name;
  const char* icon;
  Vec2 cell;
  void (CameraLivre::*move)(int);
  int direction;
};

// Cells count from the bottom centre of the screen. The four on the left move along X and Z, the
// pair at column 2 along Y.
constexpr Arrow kArrows[] = {
    {"Cima", "chevron-up", {-1, 1}, &CameraLivre::MoverZ, 1},
    {"Baixo", "chevron-down", {-1, 0}, &CameraLivre::MoverZ, -1},
    {"Esquerda", "chevron-left", {-2, 0}, &CameraLivre::MoverX, -1},
    {"Direita", "chevron-right", {0, 0}, &CameraLivre::MoverX, 1},
    {"Sobe", "arrow-up", {2, 1}, &CameraLivre::MoverY, 1},
    {"Desce", "arrow-down", {2, 0}, &CameraLivre::MoverY, -1},
};

// Hides a control and enters it in the sets. It returns the same control, so the call can be
// wrapped around the one that makes it.
template <class T>
T& Waiting(const Hud& hud, T& control) {
  control.object().SetActive(false);
  return hud.Listed(control);
}

void AddArrows(const Hud& hud, Object& screen, CameraLivre& flight) {
  for (const Arrow& arrow : kArrows) {
    // Cells are 68 apart and buttons 62 wide, which leaves 6 between neighbours. Cell {-1, 1}
    // lands at {-68, 68 + kMargin}.
    const Anchoring at = At(Corner::Bottom, arrow.cell * 68.0f + Vec2(0, Theme::kMargin), Vec2(62));
    auto& trigger = Waiting(hud, AddRoundButton(screen, arrow.name, arrow.icon, at))
                        .object()
                        .Add<EventTrigger>();
    // Down and up are used instead of a click because the flight lasts as long as the finger does.
    // The 0 on release is what stops that axis.
    trigger.onDown.Add(Calls(flight, arrow.move, arrow.direction));
    trigger.onUp.Add(Calls(flight, arrow.move, 0));
  }
}

}  // namespace

// Needs functions.CamLivre, which the drawer stores, to be set already.
void AddFreeCameraControls(const Hud& hud) {
  Vehicle_Funcoes& functions = hud.functions;
  Camera& camera = AddFreeCamera(hud);
  Object& screen = AddGroup(hud.screen, "ControlesLivres");
  AddArrows(hud, screen, camera.object().Require<CameraLivre>());
  functions.LogoVolta = Waiting(
      hud, AddButton(screen, "LogoVolta", "Voltar", At(Corner::TopLeft, {20, 20}, {150, 56}),
                     ButtonStyle::Primary, "arrow-left"));
  // This button and AtivaSetas have the same place, so they are meant to show one at a time.
  functions.OcultaSetas =
      Waiting(hud, AddRoundButton(screen, "OcultaSetas", "eye-off", BelowMoney(0)));
  functions.AtivaSetas = Waiting(hud, AddRoundButton(screen, "AtivaSetas", "eye", BelowMoney(0)));
  // The range is in degrees, as the value goes unchanged into the camera's field of view.
  Slider& zoom =
      Waiting(hud, AddSlider(screen, "FOV", At(Corner::TopRight, {20, 20}, {220, 56}), 20, 100));
  zoom.onValueChanged.Add([camera = Ref(camera)](float degrees) { camera->fieldOfView = degrees; });

  // It sets out from wherever the player was looking.
  functions.CamLivre->onClick.Add([camera = Ref(camera), zoom = Ref(zoom)] {
    const Camera* last = camera->engine().graphics.MainCamera();
    // With no main camera the free one keeps its earlier pose and zoom.
    if (!last) return;
    // The rotation is rebuilt from the forward direction alone, so a tilt of the old camera to one
    // side is not carried over.
    camera->object().SetPose({last->object().Position(), LookRotation(last->object().Forward())});
    // The slider is set along with the camera, so the next drag starts from the zoom in use.
    camera->fieldOfView = zoom->value = last->fieldOfView;
  });
}

}  // namespace boleia::hud
