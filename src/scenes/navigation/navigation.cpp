/*
 * Sets up the guidance, then hands the same GPS to the minimap, the menu and the large map, so
 * that they work on one route. Each takes its part of the settings, which are loaded once. The
 * order matters: the large map needs the camera that the minimap leaves on the icons, and the menu
 * to stand beside. The start screen goes over them last.
 */
#include "scenes/navigation/navigation.h"

#include "engine/engine.h"
#include "gps/route_drawer.h"
#include "map/guidance.h"
#include "scenes/navigation/pieces.h"
#include "scenes/zones/map_order.h"

namespace boleia {
namespace {

// Above the canvas of the minimap, but below the start screen, which uses 10.
constexpr int kOverTheHud = 5;

// Lends the nodes to the GPS as scene objects for as long as LoadGPSData needs to read them, then
// destroys them.
void BakeGraph(GPS& gps, const std::vector<GuidanceNode>& nodes) {
  std::vector<PointEdit*> edits;
  for (const GuidanceNode& node : nodes) {
    PointEdit& edit = gps.object().AddChild("Node").Add<PointEdit>();
    edit.position = node.position;
    edit.index = std::ssize(edits);
    edits.push_back(&edit);
  }
  // A second pass, because a node may link to a later one, whose PointEdit does not exist until
  // the first pass is over.
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (const int linked : nodes[i].neighbours) edits[i]->neighbours.push_back(edits[linked]);
  }
  gps.LoadGPSData();
  for (PointEdit* edit : edits) edit->object().Destroy();
}

GPS& AddGuidance(Scene& scene, const Map& map, Object& truck, const Data& settings) {
  Object& root = scene.Add("GPS");
  RouteDrawer& drawer = root.Add<RouteDrawer>();
  drawer.larguraLinha = settings["larguraLinha"].Within(1, 100);
  drawer.materialLinha =
      MakeMaterial(MapMaterial(MapOrder::Route, settings["minimap"].Get<Color>("route")));
  GPS& gps = root.Add<GPS>();
  gps.playerReal = truck;
  gps.distanciadestino = settings["distanciadestino"].Within(1, 200);
  root.Add<BillBoardIcones>();
  // Set before the graph is made, so that the graph and the GPS go by the same spacing.
  gps.usualLink = settings["nodeSpacing"].Within(5, 200);
  BakeGraph(gps, GuidanceGraph(map, gps.usualLink));
  return gps;
}

}  // namespace

GPS& AddNavigation(Scene& scene, const Vehicle& truck) {
  using namespace navigation;
  const Map& map = scene.engine().Shared<Map>();
  const Data settings = scene.engine().LoadData("gps.toml");
  GPS& gps = AddGuidance(scene, map, *truck.root, settings);
  AddChart(scene, map, settings["minimap"]);
  Object& hud = AddCanvas(scene, "CanvasMinimapa");
  Button& minimap = AddMinimap(hud, gps, settings["minimap"]);
  Object& menu =
      AddGpsMenu(AddCanvas(scene, "CanvasGPS", kOverTheHud), gps, map, settings["menuNames"]);
  AddLargeMap(menu, minimap, gps, map, settings["minimap"]);
  AddRoundButton(hud, "AbrirGPS", "navigation",
                 At(Corner::TopLeft, {Theme::kMargin, 288}, Vec2(Theme::kTouch)))
      .onClick.Add(Shows(menu));
  AddStartScreen(scene, map, truck);
  // Stays last, when each piece has read its settings; earlier, those still to be read would count
  // as unread.
  settings.RejectUnread();
  return gps;
}

}  // namespace boleia
