/*
 * Enabling the component hands the screen from the minimap's camera to the large one and shows the
 * names. Each frame then limits the viewer's position, uses its height as the camera's
 * half-height, and scales icons, names, arrow and route width by one ratio. Disabling swaps the
 * cameras back and returns that scale to 1, since the minimap shares those symbols.
 */
#include "gps/large_map.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "gps/gps.h"
#include "gps/minimap_camera.h"
#include "gps/requests.h"
#include "gps/route_drawer.h"

namespace boleia {

void LargeMap::OnEnable() { Show(true); }

void LargeMap::OnDisable() {
  // The scene may be ending, with some of these gone.
  if (!camera || !minimapCamera || !gps || !icons || !names) return;
  Show(false);
  ScaleSymbols(1);
}

void LargeMap::OnAfterFrame() {
  const Vec3 asked = viewer->Position();
  const float height = Clamp(asked.y, lowest, highest);
  // The higher the view, the less room it has to move. With halfExtent 1000 and height 300 the
  // middle stays within -700..700, so the top and bottom of the view stop at the map's edges; from
  // height 1000 up it is held at the origin.
  const float room = std::max(halfExtent - height, 0.0f);
  const Vec2 middle = glm::clamp(Flat(asked), -room, room);
  viewer->SetPosition(Raised(middle, height));
  camera->orthographicSize = height;
  camera->object().SetPose(MinimapCamera::Over(Raised(middle, 0), 0));
  ScaleSymbols(height / naturalHeight);
}

void LargeMap::Show(bool large) {
  camera->SetEnabled(large);
  minimapCamera->SetEnabled(!large);
  icons->cameraMinimapa = (large ? camera : minimapCamera)->object();
  names->SetActive(large);
}

void LargeMap::ScaleSymbols(float scale) {
  for (const Ref<Object>& icon : icons->icones) {
    if (icon) icon->SetLocalScale(Vec3(scale));
  }
  for (Object* name : names->Children()) name->SetLocalScale(Vec3(scale));
  if (gps->playerIcone) gps->playerIcone->SetLocalScale(Vec3(scale));
  const RouteDrawer* drawer = gps->routeDrawer.Get();
  if (!drawer || !drawer->line || !drawer->line2) return;
  drawer->line->widthCurve = drawer->line2->widthCurve = {{{0, drawer->larguraLinha * scale}}};
}

}  // namespace boleia
