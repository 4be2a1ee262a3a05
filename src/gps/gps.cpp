/*
 * Turns the laid-out road nodes into a linked graph and guides the truck over it. LoadGPSData
 * fills `points`, OnFirstFrame builds `pontos` from them, and LigarGPS plans between the nodes
 * nearest to the two ends. OnFrame then checks the route at intervals until the truck arrives.
 */
#include "gps/gps.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "gps/route_drawer.h"

namespace boleia {
namespace {

constexpr float kAheadCosine = 0.5f;  // within 60 degrees of the heading

}  // namespace

void GPS::LoadGPSData() {
  points.clear();
  for (const Object* child : object().Children()) {
    const PointEdit& node = child->Require<PointEdit>();
    Point& point = points.emplace_back(Point{.position = node.position, .weight = node.weight});
    // Points are stored in child order, so each `index` must equal the node's place among the
    // children.
    for (const Ref<PointEdit>& linked : node.neighbours) point.neighbours.push_back(linked->index);
  }
}

void GPS::OnFirstFrame() {
  routeDrawer = object().Require<RouteDrawer>();
  mostrarGizmos = false;
  distanciadestinosqr = distanciadestino * distanciadestino;

  // Sized once and never grown, because the nodes point at one another.
  std::vector<Ponto> nodes(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    nodes[i].posicao = points[i].position;
    nodes[i].peso = points[i].weight;
    for (const int neighbour : points[i].neighbours) {
      if (neighbour < 0 || neighbour >= std::ssize(nodes)) {
        throw SceneError(
            fmt::format("node {} links to {}, which is not in the graph", i, neighbour));
      }
      nodes[i].Destinos.push_back(&nodes[neighbour]);
    }
  }
  // Moving hands over the same storage, so the links stay valid; a copy's links would lead into
  // the old vector.
  pontos = std::move(nodes);
}

void GPS::LigarGPS(Object& origem, Object& destino) {
  origemT = origem;
  destinoT = destino;
  FindRoute(FindNearestPoint(origem.Position()), FindNearestPoint(destino.Position()));
  gpsAtivado = true;
  if (!rota.empty()) routeDrawer->AtivarLinhas();
}

void GPS::OnFrame() {
  playerIcone->SetPose(
      {playerReal->Position() - object().Position(), LookRotation(playerReal->Forward())});
  if (!gpsAtivado) return;
  if (!rota.empty()) routeDrawer->LinhaPlayer(origemT->Position(), rota[0]->posicao);
  tempo += engine().time.delta;
  // FollowRoute reads rota[1], so it needs two nodes. With fewer, only the straight distance
  // counts: 20 m is compared as 400.
  if (rota.size() < 2) {
    if (LengthSquared(origemT->Position() - destinoT->Position()) >= distanciadestinosqr) return;
    gpsAtivado = false;
    routeDrawer->DesativarLinhas();
  } else if (tempo >= limiteTempo) {
    tempo = 0;
    FollowRoute();
  }
}

// Plans again from a node ahead that is not the expected one, or drops the node just passed.
void GPS::FollowRoute() {
  const Vec3 icon = playerIcone->Position();
  Ponto* nearest = FindNearestPoint(origemT->Position());
  const bool ahead =
      Dot(Normalized(nearest->posicao - icon), playerIcone->Forward()) > kAheadCosine;
  // With 30 m between the first two nodes, the first is dropped once the truck is nearer than that
  // to the second: at 28 m, 784 < 900.
  const Vec3 second = rota[1]->posicao;
  if (ahead && nearest != rota[0]) {
    FindRoute(nearest, FindNearestPoint(destinoT->Position()));
  } else if (LengthSquared(second - icon) < LengthSquared(second - rota[0]->posicao)) {
    rota.erase(rota.begin());
    DrawRoute();
  }
}

void GPS::MostrarRota() {
  if (rota.size() >= 2) DrawRoute();
}

void GPS::DrawRoute() {
  std::vector<Vec3> positions;
  positions.reserve(rota.size());
  for (const Ponto* node : rota) positions.push_back(node->posicao);
  routeDrawer->DesenharRota(positions);
}

}  // namespace boleia
