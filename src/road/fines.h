// What goes on the driver's record: speeding and touching other cars.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace boleia {

class ZorvVehicleController;

// A speed camera.
class Radar2 : public Component {
 public:
  static constexpr float kFine = 2000;

  std::string Tag;   // of the colliders that it measures
  float Limite = 0;  // km/h
  float Vel = 0;     // the last speed measured
  Ref<Object> Multaa;

  // Fines if that speed is over the limit.
  void Multa();
  // Measures the scene's first vehicle, wherever it is.
  void Radair();

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Rad();

  Ref<ZorvVehicleController> Bus;  // stands in for a collider that belongs to no vehicle
};

// On a trigger round the vehicle. It only counts.
class DescontaColisão : public Component {
 public:
  bool Wait = false;  // holds the count

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace boleia
