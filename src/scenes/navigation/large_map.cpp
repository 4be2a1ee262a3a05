// The dialog with the whole map, and its buttons.
#include "gps/large_map.h"

#include "art/scenery/lettering.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "menus/fixed_offsets.h"
#include "menus/map_camera.h"
#include "scenes/navigation/pieces.h"
#include "scenes/ui/forms.h"
#include "scenes/zones/map_order.h"

namespace boleia::navigation {
namespace {

constexpr float kViewSide = 558;  // units
// Two pixels to a unit: 2 * 558 = 1116. Change both together to keep the picture as sharp.
constexpr int kPixels = 1116;
constexpr float kLowest = 450, kNaturalHeight = 680;  // m
// A press moves the view for one frame: 300 m and 350 m at 60 frames a second.
constexpr float kPanSpeed = 18000, kZoomSpeed = 21000;

Object& AddTownNames(Scene& scene, const Map& map) {
  constexpr float kLetterWidth = 17, kHalfHeight = 24, kNorthOfTown = 260;  // m
  Lettering& lettering = scene.engine().Shared<Lettering>();
  Object& names = scene.Add("TownNames");
  names.layer = kMinimapLayer;
  // These lie on the layer that the minimap's camera also draws, so they start hidden to stay off
  // the minimap.
  names.SetActive(false);
  for (const Town& town : map.towns) {
    // Laid flat, facing up, with the top of the letters to the north.
    Object& name = names.AddChild("Name", town.area.pose.position + kForward * kNorthOfTown,
                                  LookRotation(kUp, kForward));
    // Half the plate's size. A name of 6 bytes gives 6 * 17 / 2 + 16 = 67, so its plate is 134 m
    // by 48 m.
    const Vec2 half(town.name.size() * kLetterWidth / 2 + 16, kHalfHeight);
    MeshBuilder plate, letters;
    plate.Paint(Theme::kPanel.WithAlpha(0.8f))
        .Polygon(AtZ(Rounded(Rectangle(-half, half), 16, 3), 0), kForward);
    name.Add<MeshRenderer>(MakeMesh(plate.Take()), MakeMaterial(MapMaterial(MapOrder::Name)));
    // The letters get the plate's size less a margin: for the plate of 134 m by 48 m, 114 m by 42
    // m.
    lettering.Write(letters, town.name, {}, 2.0f * half - Vec2(20, 6));
    Material ink = MapMaterial(MapOrder::Name);
    ink.texture = lettering.Ink()->texture;
    // Plate and letters lie in the same place, so the higher order is what puts the letters on
    // top.
    ++ink.order;
    name.Add<MeshRenderer>(MakeMesh(letters.Take()), MakeMaterial(ink));
  }
  return names;
}

// Returns what lays the arrows out in a cross.
CorrigPosition& AddArrows(Object& pad, GPSCam& mover) {
  constexpr float kStep = 66;
  // The rows are const, but each field is a reference into the mover, so assigning to it below
  // fills in GPSCam itself.
  const struct {
    Ref<Button>& field;
    const char *name, *icon;
    Vec2 offset;
  } arrows[] = {{mover.GpsUp, "GpsUp", "chevron-up", {0, kStep}},
                {mover.GpsDown, "GpsDown", "chevron-down", {0, -kStep}},
                {mover.Esquerda, "Esquerda", "chevron-left", {-kStep, 0}},
                {mover.Direita, "Direita", "chevron-right", {kStep, 0}}};
  CorrigPosition& layout = pad.Add<CorrigPosition>();
  for (size_t i = 0; const auto& arrow : arrows) {
    // All four buttons are made at the centre of the pad. The rectangle and the offset go under
    // the same index, from which CorrigPosition can spread them out.
    arrow.field = AddIconButton(pad, arrow.name, arrow.icon, Centred(Vec2(60)));
    layout.Botao[i] = arrow.field->object().Get<UiRect>();
    layout.PosBotao[i++] = arrow.offset;
  }
  return layout;
}

LargeMap& AddView(Object& dialog, GPS& gps, const Map& map, const Data& look) {
  Scene& scene = dialog.scene();
  LargeMap& view = dialog.Add<LargeMap>();
  view.lowest = kLowest;
  view.highest = view.halfExtent = Land::kLimit;
  view.naturalHeight = kNaturalHeight;
  view.viewer = scene.Add("CamGPS", kUp * view.highest);
  view.camera = AddChartCamera(scene, "LargeMapCamera", kPixels, look);
  // The dialog starts hidden, so its camera starts switched off.
  view.camera->SetEnabled(false);
  view.gps = gps;
  view.icons = gps.object().Require<BillBoardIcones>();
  view.icons->Watch(*view.camera);
  // AddMinimap sets cameraMinimapa, so it must have run before this.
  view.minimapCamera = view.icons->cameraMinimapa->Require<Camera>();
  view.names = AddTownNames(scene, map);
  return view;
}

}  // namespace

void AddLargeMap(Object& menu, Button& opener, GPS& gps, const Map& map, const Data& look) {
  // Made under the menu's parent, not in the menu: as a child it would vanish whenever the menu is
  // hidden, and the two take turns on the screen.
  const Dialog dialog = AddDialog(*menu.Parent(), "MapaGrande", "Mapa", {838, 680}, "map");
  const LargeMap& view = AddView(dialog.root, gps, map, look);
  Object& row = AddRow(dialog.body, "Row");
  AddImage(row, "Carta", Wide(kViewSide), kWhite, Theme::kRadius).texture = view.camera->target;

  GPSCam& mover = dialog.root.Add<GPSCam>();
  // The view and the mover are joined here, since both hold the same object.
  mover.CamGPS = view.viewer;
  mover.SensibilidadeRegulagemCamera = kPanSpeed;
  mover.SensibilidadeRegulagemZoom = kZoomSpeed;
  Object& side = AddColumn(row, "Side");
  const Anchoring line = Tall(Theme::kTouch);
  // Down is nearer: lowering the viewer enlarges the map, so Baixo is the button that says
  // "Aproximar".
  mover.Baixo = AddButton(side, "Baixo", "Aproximar", line, ButtonStyle::Secondary, "magnify-plus");
  mover.Cima = AddButton(side, "Cima", "Afastar", line, ButtonStyle::Secondary, "magnify-minus");
  CorrigPosition& arrows = AddArrows(AddGroup(side, "Setas"), mover);
  Button& choose =
      AddButton(side, "EscolherDestino", "Destinos", line, ButtonStyle::Primary, "navigation");
  choose.onClick.Add(Hides(dialog.root));
  choose.onClick.Add(Shows(menu));

  opener.onClick.Add(Shows(dialog.root));
  // Added after the handler that shows the dialog, so the arrows are placed once it is open. Until
  // then they lie on top of each other.
  opener.onClick.Add(Calls(arrows, &CorrigPosition::CorrigePosição));
}

}  // namespace boleia::navigation
