// Passengers and pedestrians: figures that walk, and the zones that show, turn and remove them.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "road/zone.h"

namespace boleia {

class AudioSource;

// Moves its object from point to point, without turning it.
class Passageiro : public Component {
 public:
  std::vector<Ref<Object>> locais;
  int destinoInicial = 0;
  float velocidade = 10;            // m/s
  bool comecarInvertido = false;    // it never sets off
  bool reiniciarSequencia = false;  // otherwise it vanishes at the last point

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  size_t localAtual = 0;
  bool inverter = false;  // halted
};

// Serves once: when the player leaves, the zone goes and the passenger stays.
class AtivarPassageiro : public Component {
 public:
  bool ToDentro = false;
  Ref<Object> Passageiro;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFrame() override;
};

// Shows a seated figure once a walking passenger has come.
class PassageiroSentado : public Component {
 public:
  bool ToDentro = false;
  Ref<Object> Passageiro;

  void OnTriggerEnter(Collider& other) override;
  void OnFrame() override;
};

// The same for a standing one, which is hidden while the flag is set.
class DestroyPedParado : public Component {
 public:
  bool ToDentro = false;
  Ref<Object> PassageiroParado;

  void OnTriggerEnter(Collider& other) override;
  void OnFrame() override;
};

// Removes its figure on touching a collider tagged "Teleporte".
class DestroyPed : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  bool gone_ = false;
};

// A corner: turns the figure that is paired with the tag of whoever arrives.
class RotPedestre : public Component {
 public:
  static constexpr std::array<std::string_view, 12> kTags{
      "Pedestre",  "Pedestre1", "Pedestre2", "Pedestre3", "Pedestre4",  "Pedestre5",
      "Pedestre6", "Pedestre7", "Pedestre8", "Pedestre9", "Pedestre10", "Pedestre11"};

  float Rotacao = 0;  // degrees
  bool ToDentro = false;
  std::array<Ref<Object>, kTags.size()> Pessoa;

  void OnTriggerEnter(Collider& other) override;
};

// A crowd exists only while the player is near.
class AtivaPeds : public FlagZone {
 public:
  std::array<Ref<Object>, 8> Pessoas;

 private:
  void Entered() override { Show(); }
  void Left() override { Show(); }
  void Show();
};

// Sends whatever enters, the player's truck too, to one of its destinations.
class Teleporte : public Component {
 public:
  std::vector<Ref<Object>> destinos;
  Clip audioTeleporte;
  bool destruirAoColidir = false;

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine EsperarParaDestruir();

  Ref<AudioSource> emissorDeSom;
  bool rotinaIniciada = false;
};

}  // namespace boleia
