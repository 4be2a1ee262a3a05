/*
 * Browses and sells vehicles against the shared `Progress`, which holds the selection, the balance
 * and the ownership marks. The arrows and a successful purchase change only that record. `OnFrame`
 * then turns it into what is on screen, so neither has to refresh the display itself.
 */
#include "menus/shop.h"

#include "cab/check_connection.h"
#include "engine/engine.h"
#include "engine/platform/currency.h"
#include "engine/ui/graphic.h"

namespace boleia {
namespace {

// These can be taken even in debt, so that a player is never left with nothing to drive.
constexpr int kStarterVehicles = 2;

}  // namespace

void SelectionCar::Step(int by) {
  int& index = ProgressOf(engine()).SelectionIndexCar;
  // Stops at both ends instead of wrapping: a step forward from index 21 stays at 21.
  index = std::clamp(index + by, 0, kVehicleCount - 1);
}

void SelectionCar::ComprarVeiculo(int number) {
  Progress& progress = ProgressOf(engine());
  const int index = number - 1;
  // `at` throws for a number outside 1 to 22, before the index is used on the other arrays.
  const float price = ValorCarros.at(index);
  if (progress.CarroFloat[index] == 1) return;
  // With a balance of -50, vehicle 2 at price 0 passes by the second test, but vehicle 3 at price
  // 0 is refused.
  if (progress.Result >= price || (number <= kStarterVehicles && price == 0)) {
    progress.CarroFloat[index] = 1;
    progress.Result -= price;
  } else {
    DinheiroInsuficiente[index]->SetActive(true);
  }
}

void SelectionCar::OnFrame() {
  Progress& progress = ProgressOf(engine());
  progress.SaveVehicles(engine().prefs);
  const int selected = progress.SelectionIndexCar;
  BotaoAnterior->SetActive(selected != 0);
  BotaoProximo->SetActive(selected != QuantidadeVeiculos);
  ValorVeiculos->text = FormatReais(ValorCarros.at(selected));
  for (int i = 0; i < kVehicleCount; ++i) {
    // Ownership is only added here: a vehicle already marked in `Carro` stays owned whatever
    // `CarroFloat` holds.
    progress.Carro[i] |= progress.CarroFloat[i] == 1;
    ShowControls(i, i == selected, progress.Carro[i]);
  }
}

void SelectionCar::ShowControls(int index, bool selected, bool owned) {
  const bool forSale = selected && !owned;
  Veiculos[index]->SetActive(selected);
  FichaTecnica[index]->SetActive(selected);
  BotoesComprar[index]->SetActive(forSale);
  if (owned) BotaoComeçar[index]->SetActive(true);
  // The borrowing arrays have no slot for lower indices; index 4 uses their slot 0.
  if (index < kFirstFree) return;
  BotaoGratis[index - kFirstFree]->SetActive(forSale);
  Conexao[index - kFirstFree]->SetEnabled(forSale);
}

}  // namespace boleia
