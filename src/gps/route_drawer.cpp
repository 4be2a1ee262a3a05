/*
 * Init builds both lines on the first frame, and later calls only move them or switch them on and
 * off. Those calls use the lines unchecked, so they must come after Init.
 */
#include "gps/route_drawer.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

namespace boleia {

void RouteDrawer::Init() {
  // Set before the lines are added, because AddLine copies it into each.
  curva = {{{0, larguraLinha}, {1, larguraLinha}}};
  line = AddLine("LineRenderer");
  line2 = AddLine("LineRenderer2");
  line2->SetPositionCount(2);
}

LineRenderer& RouteDrawer::AddLine(const char* name) {
  // Pitched by 90 degrees, the holder's z axis is vertical, so a line aligned to it lies flat for
  // a camera overhead.
  Object& holder = engine().scene.Add(name, {}, Euler(90, 0, 0));
  holder.layer = kMinimapLayer;
  LineRenderer& added = holder.Add<LineRenderer>();
  added.widthCurve = curva;
  added.material = materialLinha;
  added.cornerVertices = added.capVertices = 4;
  added.alignment = LineRenderer::Alignment::ObjectZ;
  added.castShadows = added.receiveShadows = false;
  return added;
}

void RouteDrawer::DesenharRota(std::span<const Vec3> posicoes) { line->SetPositions(posicoes); }

void RouteDrawer::LinhaPlayer(Vec3 player, Vec3 ponto0) {
  line2->SetPosition(0, player);
  line2->SetPosition(1, ponto0);
}

void RouteDrawer::ShowLines(bool shown) {
  line->SetEnabled(shown);
  line2->SetEnabled(shown);
}

}  // namespace boleia
