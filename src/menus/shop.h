// The vehicle shop: browses the fleet one vehicle at a time, and sells it.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "state/data_game.h"

namespace boleia {

class CheckConnection;
class Text;

// Arrays go by shop index, the vehicle's number less one.
class SelectionCar : public Component {
 public:
  // The first four vehicles cannot be borrowed, so those two arrays start at the fifth.
  static constexpr int kFirstFree = 4;
  template <class T>
  using PerVehicle = std::array<T, kVehicleCount>;
  template <class T>
  using PerFreeVehicle = std::array<T, kVehicleCount - kFirstFree>;

  Ref<Object> BotaoProximo, BotaoAnterior;
  PerVehicle<Ref<Object>> Veiculos, FichaTecnica;
  PerFreeVehicle<Ref<CheckConnection>> Conexao;
  PerVehicle<Ref<Object>> BotoesComprar, DinheiroInsuficiente, DesejaComrpar;
  PerFreeVehicle<Ref<Object>> BotaoGratis;
  PerVehicle<float> ValorCarros{};
  PerVehicle<Ref<Object>> BotaoComeçar;          // those of all owned vehicles are shown
  float QuantidadeVeiculos = kVehicleCount - 1;  // the index at which the next arrow hides
  Ref<Text> ValorVeiculos;

  void Proximo() { Step(1); }
  void Anterior() { Step(-1); }
  // By the vehicle's number, 1 to 22.
  void ComprarVeiculo(int number);

  void OnFrame() override;

 private:
  void Step(int by);
  void ShowControls(int index, bool selected, bool owned);
};

}  // namespace boleia
