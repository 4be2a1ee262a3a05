// The two workshops: going in and out, the menu's four sections, accessories, lamp colours and
// spring travel. It charges nothing and stores nothing; savers.h does the storing.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace boleia {

class Button;
class Light;
class MeshRenderer;
class Slider;
class WheelCollider;
struct Material;

class Oficina : public Component {
 public:
  // What each of the two has of its own.
  struct Branch {
    Ref<Object> OficinaInterna;
    Vec3 PosicaoRotação{0};  // where the truck is put
    Ref<Object> CanvasDesejaEntrar;
    Ref<Object> CuboDesativa;  // carries the zone
    Ref<Object> IconeOficina;
    Ref<Object> VoltarOficina;  // shown from entering this one until entering the other
    Ref<Button> Sim, Não, leave;
  };

  enum SectionId { Suspension, Acessorios, Luzes, Pintura, kSections };
  struct Section {
    Ref<Object> panel;
    Ref<Button> open, back;
  };

  enum AccessoryId {
    Lameiro,
    Carenagem,
    Foguinho,
    Buzina,
    AntenaPx,
    Defletor1,
    Defletor2,
    kAccessories
  };
  struct Accessory {
    Ref<Object> model;
    Ref<Button> fit, remove;
  };

  enum ColorId { Amarelo, Vermelho, Azul, Verde, Roxo, Branco, kColors };
  struct Tint {
    Color color;
    Ref<Button> allLights, headlights;
  };

  Ref<Object> Caminhão;
  std::array<Branch, 2> branches;
  float TempoDaImagem = 0;  // s for which both zones stay off after leaving

  // Hidden while inside.
  Ref<Object> VidrosChuva, Chuva, CamerasCaminhão, MapaYelt;
  Ref<Object> Lights, Vehicle, Default, Gears;  // the driving screen
  // Shown while inside.
  Ref<Object> CameraOficina, ObjetoOficina, OficinaEntra;
  Ref<Object> CanvasInicial;  // the choice of section

  std::array<Section, kSections> sections;
  std::array<Accessory, kAccessories> accessories;
  std::array<Ref<MeshRenderer>, 4> FoguinhoParts;

  std::array<Tint, kColors> tints;
  Ref<Light> LuzInterna;
  std::shared_ptr<Material> Projetor, ColorLight;

  // They keep their hold on the road too.
  Ref<Slider> EixoFrente, EixoTras;
  std::vector<Ref<WheelCollider>> RodasFrente, RodasTras;

  void AbreOficina(size_t branch);
  // Leaves, or declines to enter. The truck stays where it is, turned to the way out.
  void DesativaCanvas(size_t branch);
  void Abre(SectionId section);
  void Fechar(SectionId section);
  void Ativar(AccessoryId accessory) { Fit(accessory, true); }
  void Desativar(AccessoryId accessory) { Fit(accessory, false); }
  void ColorAllLights(ColorId color);
  void Farol(ColorId color);
  void SuspensaoFrente();
  void SuspensaoTras();
  Routine EsperarTempo(float tempo);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowInside(const Branch& branch, bool inside);
  void EnableZones(bool enabled);
  void Fit(AccessoryId accessory, bool fitted);
};

}  // namespace boleia
