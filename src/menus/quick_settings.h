// Switches of one setting each. None is stored.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace boleia {

class Dropdown;
class Renderer;
class ZorvSceneController;

class GraficosMenu : public Component {
 public:
  void VeryLow() { Choose(0); }
  void Low() { Choose(1); }
  void Medium() { Choose(2); }
  void High() { Choose(3); }
  void Ultra() { Choose(5); }
  void VeryUltra() { Choose(6); }

 private:
  void Choose(int level);
};

// Overrides the stored resolution until that is next restored.
class Resolucao : public Component {
 public:
  void OnFirstFrame() override;
};

class TipoInput : public Component {
 public:
  Ref<ZorvSceneController> Controles;

  void Acelerometro();
  void Setas();
  void Joystick();
  void SteeringWheel();
};

class DropDown : public Component {
 public:
  Ref<Dropdown> Graficos;  // the four lowest quality levels
  Ref<Dropdown> Som;       // on, off; a vehicle's camera sets the volume again
  Ref<Dropdown> Sombra;    // soft, none
  Ref<Object> DirectionalLight;

  void GraficosVoid();
  void SomVoid();
  void SombraVoid();

  void OnFirstFrame() override;
};

class DesativaAtivaSombra : public Component {
 public:
  std::array<Ref<Renderer>, 4> Arvore;

  void DesativaSombra();
};

class FogOFF : public Component {
 public:
  void DesativaFOG();
};

class FogON : public Component {
 public:
  void AtivaFOG();
};

}  // namespace boleia
