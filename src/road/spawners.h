// Where trucks begin: the starting-place screen, and two makers of trucks from a template.
#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace boleia {

class Button;
class Texture;
struct Material;

// Each button puts the truck at its place and closes the screen.
class SpawnInicial : public Component {
 public:
  Ref<Object> Caminhao;
  Ref<Object> TelaSpawn;
  // The dirty wheels of the truck and its two trailers, and the materials that take them. A
  // vehicle without trailers leaves theirs empty.
  std::shared_ptr<Texture> RodaSuja, RodaSujaCarreta, RodaSujaCarreta2;
  std::shared_ptr<Material> Roda, RodaCarreta, RodaCarreta2;
  Vec3 SpawnGaragem{0};
  float RotateGarage = 0;  // degrees
  Vec3 SpawnMarimba{0}, SpawnVilarejoQuintavo{0}, SpawnBomJesusdeSaoVicente{0},
      SpawnFazendaeMadeireira{0}, SpawnNovaAlvorada{0}, SpawnJoseMenino{0}, SpawnItororo{0},
      SpawnSertaozinho{0};
  Ref<Button> Garagem, Marimba, VilarejoQuintavo, BomJesusdeSãoVicente, FazendaeMadeireira,
      NovaAlvorada, JoseMenino, Itororo, Sertaozinho;

  void OnFirstFrame() override;

 private:
  enum class Dirty { Nothing, Truck, TruckAndTrailers };
  struct Place {
    const char* handler;
    Ref<Button> button;
    Vec3 position;
    float heading;
    Dirty dirty = Dirty::Nothing;
  };

  void StartAt(const Place& place);
};

// On the starting-place screen: to drive off is to choose the place where the truck stands.
class CloseOnDeparture : public Component {
 public:
  Ref<Object> truck;

  void OnEnable() override;
  void OnFrame() override;

 private:
  Vec3 start_{0};
};

// Makes one truck when the scene starts.
class Instanciador : public Component {
 public:
  Vec3 PosicaoParaInstanciar{0};
  float RotacaoEmX = 0, RotacaoEmY = 0, RotacaoEmZ = 0;  // degrees
  Template Caminhao;

  void OnFirstFrame() override;
};

// Makes a truck on request, at the marker and as its child.
class Spawn : public Component {
 public:
  static constexpr const char* kMarker = "_instantiate__Cube.025";

  Template Caminhao;

  void Instanciar();
};

}  // namespace boleia
