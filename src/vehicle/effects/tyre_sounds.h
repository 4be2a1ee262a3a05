// The sound of the tyres, rolling and skidding, on each kind of ground.
#pragma once

#include "vehicle/stages/stage.h"

namespace boleia {

class TyreSounds : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  void SetUp();
  void Sound();

 private:
  // One for each entry of the settings.
  struct Surface {
    Ref<AudioSource> groundSoundsAUD, groundSoundsAUDSkid;
    int wheels = 0;  // that stand on it now
  };

  struct Skid {
    float slip = 0;
    bool heard = false;
    bool forwardTempSKid = false;       // a wheel is locked or spins
    bool forwardHandBrakeSKid = false;  // it does so at low speed
  };

  // False if some wheel stands on a ground with no entry.
  bool CountWheels();
  void GroundSoundsEmitter() const;
  Skid MeasureSkid() const;
  void CheckSKidForward(Skid& skid, float wheelRPM, float forwardSKid) const;
  void SkiddingSounds(const Skid& skid) const;
  void GroundSoundsEmitterSkid(const Skid& skid) const;
  void FadeOut(const Ref<AudioSource>& source, float rate, float stopBelow) const;

  Ref<AudioSource> skiddingSoundAUD;
  std::vector<Surface> surfaces_;
};

}  // namespace boleia
