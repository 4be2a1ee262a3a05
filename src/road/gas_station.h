// The zone beside a fuel pump.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class ZorvVehicleController;

class GasStation : public Component {
 public:
  // One pour, of which there is one a frame.
  static constexpr float kLitres = 0.2f;
  static constexpr float kPrice = 5;

  int precoPor10L = 20;  // only a label: a pour costs kPrice
  Ref<Object> CanvasCombustivel;
  bool Abastecendo = false;
  Ref<ZorvVehicleController> atual;

  // 1 starts the pump and 0 stops it.
  void Abastecer(int valor) { Abastecendo = valor != 0; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFrame() override;
};

class Image;
class Text;

// On the pump's canvas: how full the tank is and what this visit has cost.
class PumpDisplay : public Component {
 public:
  Ref<GasStation> pump;
  Ref<Text> litres, cost;
  Ref<Image> level;

  void OnEnable() override;
  void OnAfterFrame() override;

 private:
  float lastLitres_ = 0;
  float poured_ = 0;
};

}  // namespace boleia
