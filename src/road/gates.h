// Barriers, gates and doors that open for whoever comes, and the switch for the traffic.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "road/zone.h"

namespace boleia {

// A boom for the player and traffic alike. It turns about the world's z axis.
class Cancelas : public FlagZone {
 public:
  Ref<Object> CancelaMap;
  float ValorRotacionaAbre = 0;  // degrees
  float ValorRotacionaVolta = 0;

  void OnFrame() override;

 private:
  bool Notices(const Collider& other) const override {
    return Tagged(other, {"Player", "TrafficCar"});
  }
};

// A gate that swings only for traffic.
class AbreTrafego : public FlagZone {
 public:
  float GrausGirar = 0;  // headings, open and shut
  float GrausGirarRecomeço = 0;
  Ref<Object> Cancela;

  void OnFrame() override;

 private:
  bool Notices(const Collider& other) const override { return Tagged(other, {"TrafficCar"}); }
};

// The door's animation runs only while the player is there.
class AbreGaragem : public FlagZone {
 public:
  Ref<Object> Portao;
  Ref<Animator> AbrePortao;

 private:
  void Entered() override { AbrePortao->SetEnabled(true); }
  void Left() override { AbrePortao->SetEnabled(false); }
};

// A sliding door.
class PortaAuto : public Component {
 public:
  Ref<Object> porta1;
  Ref<Object> posAberto1;  // a sibling, where the open door stands
  float velocidade = 2;    // the rate at which it eases

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFrame() override;

 private:
  Vec3 posicInicP1{0};
  int numObjDentro = 0;
};

class DesativaTrafego : public Component {
 public:
  Ref<Object> player;
  float distanceToRemove = 150;  // m; half the radius that is cleared
  Ref<Object> On, Off;

  // Switches the traffic off, or on again, and shows which.
  void DesativaTraffic();
  void AtivaTraffic();
};

}  // namespace boleia
