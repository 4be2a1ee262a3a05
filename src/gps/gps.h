// The route guidance: finds a route over the road graph, keeps it up to date as the truck goes and
// switches itself off on arrival. Its object stands at the world's origin, with a RouteDrawer.
#pragma once

#include "gps/graph.h"

namespace boleia {

class RouteDrawer;

class GPS : public Component {
 public:
  using Route = std::vector<Ponto*>;

  // For a view of the graph while it is laid out; the game reads none of them.
  float gizmoSize = 1;
  bool mostrarGizmos = true;
  float alturaAutomatica = 1;
  Ref<Object> DirectionalGizmo;

  Ref<Object> playerReal;   // the truck
  Ref<Object> playerIcone;  // its arrow on the map
  std::vector<Point> points;
  float distanciadestino = 20;  // m: arrival; read at the first frame
  // m. The search reckons that the rest of the way is made of links this long. Left at infinity it
  // reckons with one long link, whose square dwarfs all else, and takes any road that points there.
  float usualLink = kInfinity;

  Ref<Object> origemT, destinoT;
  std::vector<Ponto> pontos;
  Route rota;  // from the next node to the last
  Ref<RouteDrawer> routeDrawer;
  float tempo = 0;           // s since the route was checked
  float limiteTempo = 0.1f;  // s between checks
  bool gpsAtivado = false;
  float distanciadestinosqr = 0;

  // Replaces the present request. Not before the first frame.
  void LigarGPS(Object& origem, Object& destino);
  // Only arrival ends the guidance.
  void DesligarGPS() {}

  // Null in a graph without nodes.
  Ponto* FindNearestPoint(Vec3 position);
  // Stores and draws the route. Null, with nothing changed, if there is none.
  const Route* FindRoute(Ponto* inicio, Ponto* destino);
  // The squared length.
  static int CalcularDistancia(const Ponto& origem, const Ponto& destino);
  static Ponto* MenorFCost(const std::vector<Ponto*>& verticesListaAberta);
  static Route RetornarCaminho(Ponto* destino);
  void MostrarRota();

  // Fills `points` from the children's PointEdits.
  void LoadGPSData();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  int Estimate(const Ponto& node, const Ponto& destino) const;
  void Expand(Ponto& node, const Ponto& destino);
  void FollowRoute();
  void DrawRoute();

  std::vector<Ponto*> listaAberta, listaFechada;
};

}  // namespace boleia
