// The money displays, which also save the balance, and their fixed payouts.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace boleia {

class Button;
struct Progress;
class Text;

// The balance is saved only while one runs: keep its object active, and hide only the text.
class MoneyDisplay : public Component {
 public:
  Ref<Text> MoneyUI;
  // E gives and T takes a fortune. They are also the blinker and the door, so not for players.
  bool developerKeys = false;

  void Pay(float reais);
  void OnFrame() override;

 private:
  Progress* progress_ = nullptr;  // the engine's, which outlives every scene
  std::optional<float> shown_;
};

class Dinheiro : public MoneyDisplay {
 public:
  void DinheiroADSGame() { Pay(500); }
  void Paga300() { Pay(-300); }
  void Youtubers() { Pay(5'000'000); }
};

// Pays the rigid-truck freights, whose boards only end the job.
class DinheiroKombi : public MoneyDisplay {
 public:
  // In reais: the number in a name is not the amount.
  enum Payout {
    MercadoTia3200 = 2500,
    AlphaTransportes3600 = 3000,
    Restaurante1400 = 1000,
    Restaurante1000 = 600,
    Hospital2800 = 2100,
    Porto4200 = 3300,
    FazendaTarvelo4600 = 3500,
    VIAGEMSAOMARTINS = 2000,
    VIAGEM430 = 430,
    VIAGEM720 = 720,
    VIAGEM780 = 780,
    VIAGEM630 = 630,
    ANUNCIO25 = 10,
  };

  struct PayButton {
    std::string_view name;
    Payout payout;
    Ref<Button> button;
  };
  // The scene fills every one.
  std::array<PayButton, 20> payButtons{{
      {"PagarMercadoTia3200", MercadoTia3200},
      {"PagarAlphaTrans3600", AlphaTransportes3600},
      {"PagarRestaurante1400", Restaurante1400},
      {"PagarRestaurante1000", Restaurante1000},
      {"PagarHospital2800", Hospital2800},
      {"PagarTvs4200", Porto4200},
      {"PagaFzdRaioSol", Hospital2800},
      {"PagaProdutoQuimPorto2800", Hospital2800},
      {"PagaPeçasFazendaTarvelo3600", AlphaTransportes3600},
      {"PagaPneusBorracharia4200", Porto4200},
      {"PagaEletronicosCargoTrans", Hospital2800},
      {"PagaEletronicos3600", AlphaTransportes3600},
      {"PagaAgrotoxicoFzdTarvelo4600", FazendaTarvelo4600},
      {"PagaGraos4200", Porto4200},
      {"PagaCarne2800", Hospital2800},
      {"PagaLeite3200", MercadoTia3200},
      {"PagaMadeireira2800", Hospital2800},
      {"PagaMadeireira3200", MercadoTia3200},
      {"PagaMadeireira3600", AlphaTransportes3600},
      {"PagaObras3200", MercadoTia3200},
  }};

  // A scene error if there is none of that name.
  PayButton& PayButtonNamed(std::string_view name);
  void Bind(Button& button, Payout payout);

  void OnFirstFrame() override;
};

}  // namespace boleia
