// The prize wheel: spun once, it slows, ticks, and pays the sector under its pointer.
#pragma once

#include <cmath>
#include <vector>

#include "engine/scene/component.h"

namespace boleia {

class AudioSource;
class RigidBody2D;
class Text;

// A purse of its own, apart from the balance.
class Jogador : public Component {
 public:
  void AdicionarDinDin(int valor) { dinheiro += valor; }
  float Dinheiro() const { return dinheiro; }

 private:
  float dinheiro = 0;
};

// On the wheel's own object, with its RigidBody2D and the tick's AudioSource. Sector k is under the
// pointer when the wheel has turned k sectors' widths.
class Roleta : public Component {
 public:
  int numeroItensRoleta = 8;
  std::vector<int> premios;  // reais, by sector
  int resultadoFinal = 0;    // the sector under the pointer
  Ref<Text> textoResultado, textoDinheiro;
  Ref<Object> girarRoletaBtn, VaiproMenu;
  Ref<AudioSource> Ganhoumoney;

  // Whole degrees; sector 0 also takes what they leave over.
  float angulomax() const { return std::floor(360.0f / numeroItensRoleta); }
  void GirarRoleta();
  void TocarSom();
  void GanharDinheiro();

  void OnCreate() override;
  void OnFrame() override;

 private:
  int SectorUnderPointer() const;
  void PagarPremio();
  void MostrarResultado();

  Ref<RigidBody2D> rb;
  Ref<AudioSource> som;
  Ref<Jogador> jogador;
  bool resultadoObtido = true;  // no prize is owed
};

}  // namespace boleia
