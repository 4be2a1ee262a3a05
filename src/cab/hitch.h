// Taking a trailer, and driving with its weight.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace boleia {

class ConfigurableJoint;
class RigidBody;
class WheelCollider;
class ZorvSceneController;
class ZorvVehicleController;

// The slower on-screen steering of a loaded truck.
void SteerAsLoaded(ZorvSceneController& controls);

// On a tractor: T held for a second in a trailer's zone hitches it on springs, and Z drops it.
class NewBehaviourScript : public Component {
 public:
  Ref<Object> PeAlto, PeBaixo;
  bool PodeEngatar = false;
  Ref<Object> Carreta;       // the last trailer met
  float time_Engate = 0;     // s that T has been held since the last unhitching
  float trailerLength = 11;  // m that the cameras make room for

  void GetTrailler(RigidBody* trailler);
  void Desacoplar();
  void Acoplar();

  void OnPhysicsStep() override { heldThisStep_ = false; }
  void OnFrame() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  ConfigurableJoint& Joint();
  void Meet(Object& trailer);
  void BorrowDoorKey();

  Ref<ConfigurableJoint> joint_;
  bool hasDoorKey_ = false;
  bool heldThisStep_ = false;  // several of the truck's colliders may touch the zone
};

// What follows the press of the hitch button.
class PosCarreta : public Component {
 public:
  Ref<Object> BotaoDesativa, AvisoCarretaDesativa;
  Ref<Object> CamerasVeiculo, CameraAlta;
  Ref<Object> Caminhao, Carreta;
  std::vector<Ref<Object>> CarretaEstatica;
  Ref<ZorvSceneController> MainControl;
  Ref<ZorvVehicleController> Caminhão;
  Ref<RigidBody> CaminhaoFisica;
  // Of the loaded truck.
  float MassVeh = 0;  // kg
  float EngineVeh = 0, SpeedEngVeh = 0;
  int MassZorv = 0;

  // Looks down on the truck until CorrigePos, which will line up this trailer.
  void BeginHitching(Ref<Object> trailer);
  // Puts the cameras back, and hides the button, the notice and the parked trailers.
  void EndHitching();
  void CorrigePos();
};

// Switches the controller, but not the body, between a loaded and an unloaded mass.
class PesoCarreta : public Component {
 public:
  Ref<ZorvVehicleController> Caminhao;
  std::vector<Ref<Object>> Carreta;

  void PesoCaminhao();
  void DesativaPesoCaminhao();
};

// On a trailer whose own wheels push and brake with the driver's keys.
class Sistema_Carreta : public Component {
 public:
  float PesoCarreta = 1;  // kg
  Ref<Object> CentroDaMassa;
  Ref<RigidBody> Carreta;
  float Torque = 0, Freio = 0, Friccão = 0;  // N m at each wheel
  std::vector<Ref<Object>> Rodas;
  std::vector<Ref<WheelCollider>> Colisor;  // one for each of Rodas

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
};

}  // namespace boleia
