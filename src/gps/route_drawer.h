// The two lines of the minimap: the route, and from the truck to the route's first node.
#pragma once

#include <memory>
#include <span>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boleia {

class LineRenderer;
struct Material;

class RouteDrawer : public Component {
 public:
  std::shared_ptr<Material> materialLinha;
  float larguraLinha = 2;  // m
  Curve curva;
  Ref<LineRenderer> line, line2;

  void Init();
  void DesenharRota(std::span<const Vec3> posicoes);
  void LinhaPlayer(Vec3 player, Vec3 ponto0);
  void AtivarLinhas() { ShowLines(true); }
  void DesativarLinhas() { ShowLines(false); }

  void OnFirstFrame() override { Init(); }

 private:
  LineRenderer& AddLine(const char* name);
  void ShowLines(bool shown);
};

}  // namespace boleia
