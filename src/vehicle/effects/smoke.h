// Exhaust, the smoke of a damaged engine, and the dust behind the wheels.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class Smoke : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  void DisableParticles();
  void ParticlesEmitter();

 private:
  void AddDustEmitters(DustParticleClass& dust) const;
  void EmitDamageSmoke() const;
  void EmitExhaust() const;
  void RaiseDust() const;

  bool enableParticlesOnStart = false;
};

}  // namespace boleia
