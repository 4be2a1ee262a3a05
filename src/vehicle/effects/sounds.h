// All that is heard of a vehicle. Each sound has a source of its own, if it has a clip.
#pragma once

#include "vehicle/effects/tyre_sounds.h"

namespace boleia {

class VehicleSounds : public VehicleStage {
 public:
  using VehicleStage::VehicleStage;

  // Once the wheels are set up.
  void SetUp();
  void VehicleSoundsFunction();
  void PlayCrash();

 private:
  void SoundAirBrake();
  float BrakePedal() const;
  void SoundEngine();
  float RoadPitch();
  void SoundSignals();
  Routine TimeHornSound();
  void SoundWind() const;
  void SoundWheelBeats();
  float WheelHeight(size_t index) const;

  TyreSounds tyres_{vehicle_};
  Ref<AudioSource> flashingSoundAUD, hornSoundAUD, sirenSoundAUD, handBrakeSoundAUD;
  Ref<AudioSource> airBrakeSoundAUD, beatsOnWheelSoundAUD, windSoundAUD, beatsSoundAUD;
  float speedLerpSound = 5;       // 1/s: how fast the pitch follows the road speed
  bool boolTimeAirBrake = false;  // the brake was pressed hard, and will hiss when let go
  std::vector<float> lastWheelHeights_;
};

}  // namespace boleia
