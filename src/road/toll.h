// Toll booths: the barrier, and the triggers before and after it that work it.
#pragma once

#include "engine/core/math.h"
#include "road/zone.h"

namespace boleia {

class AudioSource;

class MepPedagio : public Component {
 public:
  float tempoAnimacao = 3;          // the rate at which the arm eases
  float grausGirar = 90;            // degrees about its own z axis
  Ref<Object> objBloqueio;          // active while the lane is taken
  Ref<Object> objetoPraRotacionar;  // the arm
  bool temVeiculoEsperando = false;
  bool veiculoAcabouDeSair = false;
  bool ehPraLiberar = false;

  void SetLaneTaken(bool taken);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Quat rotacaoAlvo;
};

class TollTrigger : public Component {
 public:
  Ref<MepPedagio> scriptPedagio;
};

// Charges the player for each collider that enters, a traffic car's too: keep traffic out of it.
class MepPedagioEntrada : public TollTrigger {
 public:
  static constexpr float kToll = 80;

  Ref<Object> CanvasPedPago;
  float TempoCanvas = 0;  // s

  void OnTriggerEnter(Collider& other) override;
};

class MepPedagioSaida : public TollTrigger {
 public:
  void OnTriggerExit(Collider& other) override;
};

// These two work traffic's free lane, which does not open for the player.
class PedagioTrafficEnter : public TollTrigger {
 public:
  void OnTriggerEnter(Collider& other) override;
};

class PedagioTrafficExit : public TollTrigger {
 public:
  void OnTriggerExit(Collider& other) override;
};

// Fines the collider tagged "Pedagio" that the player's vehicle carries.
class Pedagio_Multa : public FlagZone {
 public:
  Ref<Object> Canvas1;        // the notice of the fine
  Ref<Object> CanvasExemplo;  // shown while inside
  Ref<AudioSource> Sirene;
  float TempoCanvas = 0;  // s
  float DinheiroDescontar = 0;

  void OnFrame() override;

 private:
  bool Notices(const Collider& other) const override { return Tagged(other, {"Pedagio"}); }
  void Entered() override;
};

}  // namespace boleia
