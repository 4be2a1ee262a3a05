/*
 * Spins a physics body and reads the prize from the angle at which it comes to rest. `GirarRoleta`
 * only gives the push; `OnFrame` follows the wheel, ticks at each change of sector, and settles
 * the prize once when the speed falls below the threshold. `resultadoObtido` links the two phases:
 * motion clears it and the payment sets it.
 */
#include "menus/prize_wheel.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/graphic.h"
#include "state/data_game.h"

namespace boleia {
namespace {

constexpr float kDrag = 0.5f;
constexpr float kTorque = 500;      // N m
constexpr float kStoppedBelow = 1;  // degrees a second

}  // namespace

void Roleta::OnCreate() {
  jogador = engine().scene.Find<Jogador>();
  rb = object().Require<RigidBody2D>();
  som = object().Require<AudioSource>();
  rb->angularDrag = kDrag;
}

void Roleta::GirarRoleta() {
  girarRoletaBtn->SetActive(false);
  textoResultado->object().SetActive(false);
  object().SetLocalEuler({0, 0, engine().random.Int(0, 360)});
  rb->AddTorque(kTorque);
}

void Roleta::TocarSom() { som->Play(); }

void Roleta::GanharDinheiro() { Ganhoumoney->Play(); }

int Roleta::SectorUnderPointer() const {
  // Half a width is added so that each sector is centred on its angle. With 8 sectors of 45
  // degrees, 30 gives 1.17 and so sector 1, while 350 gives 8.28, past the last, and so wraps to
  // sector 0.
  const float sector = (object().LocalEuler().z + angulomax() / 2) / angulomax();
  return sector >= numeroItensRoleta ? 0 : static_cast<int>(sector);
}

void Roleta::OnFrame() {
  const int resultadoTemporario = SectorUnderPointer();
  // Stores the new sector before the payment below reads it.
  if (std::exchange(resultadoFinal, resultadoTemporario) != resultadoTemporario) TocarSom();

  if (rb->angularVelocity >= kStoppedBelow) {
    resultadoObtido = false;
    return;
  }
  rb->angularVelocity = 0;
  // Starts out true, so a wheel that has not yet turned pays nothing; afterwards it limits each
  // spin to one payment.
  if (std::exchange(resultadoObtido, true)) return;
  PagarPremio();
  MostrarResultado();
  GanharDinheiro();
}

// `at` throws if `premios` has fewer entries than the wheel has sectors.
void Roleta::PagarPremio() { ProgressOf(engine()).Result += premios.at(resultadoFinal); }

void Roleta::MostrarResultado() {
  textoResultado->object().SetActive(true);
  textoResultado->text = "VOCÊ GANHOU: " + std::to_string(premios.at(resultadoFinal)) + "R$";
  girarRoletaBtn->SetActive(false);
  VaiproMenu->SetActive(true);
}

}  // namespace boleia
