// The guidance's search for a route. Of equals, the earlier always wins.
#include "gps/gps.h"

namespace boleia {
namespace {

constexpr int kUnreached = std::numeric_limits<int>::max();

}  // namespace

// Gives null only when there are no nodes. The first is taken whatever its distance, and a later
// one must be strictly nearer to replace it.
Ponto* GPS::FindNearestPoint(Vec3 position) {
  Ponto* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (Ponto& node : pontos) {
    const float squared = LengthSquared(node.posicao - position);
    if (nearest && !(squared < least)) continue;
    nearest = &node;
    least = squared;
  }
  return nearest;
}

// The cost is the squared distance, so 30 m costs 900. Squares too large for an int become
// kUnreached, as converting them would be undefined.
int GPS::CalcularDistancia(const Ponto& origem, const Ponto& destino) {
  const float squared = LengthSquared(destino.posicao - origem.posicao);
  return squared < static_cast<float>(kUnreached) ? static_cast<int>(squared) : kUnreached;
}

// The list must not be empty, since the result of the search is dereferenced at once.
Ponto* GPS::MenorFCost(const std::vector<Ponto*>& verticesListaAberta) {
  return *std::ranges::min_element(verticesListaAberta, {}, &Ponto::fCost);
}

GPS::Route GPS::RetornarCaminho(Ponto* destino) {
  Route route;
  for (Ponto* node = destino; node; node = node->origem) route.push_back(node);
  std::ranges::reverse(route);
  return route;
}

// Resets every node first, as costs and links remain from the last search. The result points at
// rota, which the next successful search overwrites.
const GPS::Route* GPS::FindRoute(Ponto* inicio, Ponto* destino) {
  if (!inicio || !destino) return nullptr;
  listaAberta.assign(1, inicio);
  listaFechada.clear();
  for (Ponto& node : pontos) {
    node.gCost = kUnreached;
    node.origem = nullptr;
    node.closed = false;
  }
  inicio->gCost = 0;
  inicio->hCost = Estimate(*inicio, *destino);

  while (!listaAberta.empty()) {
    Ponto* best = MenorFCost(listaAberta);
    if (best == destino) {
      rota = RetornarCaminho(destino);
      MostrarRota();
      return &rota;
    }
    Expand(*best, *destino);
  }
  return nullptr;
}

// Squared distances don't add up along a route, so the straight one is divided by the number of
// usual links. With 300 m to go and a usualLink of 100, 90000 / 3 gives 30000, the cost of three
// such links.
int GPS::Estimate(const Ponto& node, const Ponto& destino) const {
  const double links = std::max(Distance(node.posicao, destino.posicao) / usualLink, 1.0f);
  return static_cast<int>(CalcularDistancia(node, destino) / links);
}

void GPS::Expand(Ponto& node, const Ponto& destino) {
  std::erase(listaAberta, &node);
  listaFechada.push_back(&node);
  node.closed = true;
  for (Ponto* next : node.Destinos) {
    if (next->closed) continue;
    // Added in 64 bits because both terms can be as large as an int holds.
    const int cost = SaturatedCost(int64_t{node.gCost} + CalcularDistancia(node, *next));
    // A first way in counts even at a saturated cost, or a far node could never be reached.
    const bool open = next->origem != nullptr;
    if (open && cost >= next->gCost) continue;
    next->origem = &node;
    next->gCost = cost;
    next->hCost = Estimate(*next, destino);
    if (!open) listaAberta.push_back(next);
  }
}

}  // namespace boleia
