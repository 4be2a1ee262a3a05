// Extra grip on top of the wheel colliders' own: it opposes sliding, holds the vehicle across a
// slope and drags it back above its top speed.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class Tyres : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  // Every physics step, for a wheel on the ground.
  void SetWheelForces(const WheelCollider& wheelCollider) const;

 private:
  // In both, x is sideways and y is forwards.
  struct Grip {
    Vec2 tireSL;  // slip
    Vec2 tireFO;  // N
  };

  Grip TireSlips(const WheelCollider& wheelCollider, const WheelHit& wheelHit) const;
  float LeastForwardSlip(const WheelCollider& wheel, Vec2 velocity, float drag, float limit) const;
  Vec2 WheelLocalVelocity(const WheelHit& wheelHit) const;
  Vec3 SideForcePoint(const WheelCollider& wheel, const WheelHit& hit, float sideSlip) const;
};

}  // namespace boleia
