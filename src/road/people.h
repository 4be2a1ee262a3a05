// Passengers and pedestrians: figures that walk, and the zones that show, turn and remove them.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "road/zone.h"

namespace boleia {

class AudioSource;
class Gait;
class Renderer;

// Moves its object from point to point, without turning it. Far out of sight it is moved only
// every few frames, by the steps of those frames, and its gait rests.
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
  // A frame's walk from `here`.
  Vec3 Step(Vec3 here, float seconds);

  size_t localAtual = 0;
  bool inverter = false;  // halted
  float owed_ = 0;        // s not yet walked
  int owedFrames_ = 0;    // that they came in
  int64_t beat_ = 0;      // of the frames on which it strides, so that not all do at once
  bool touches_ = false;  // has a collider, which must meet every trigger on its way
  Ref<Renderer> figure_;
  Ref<Gait> gait_;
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
