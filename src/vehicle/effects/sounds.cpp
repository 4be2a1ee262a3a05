/*
 * Makes the vehicle's sound sources and steers their volume, pitch and playback from its state.
 * SetUp must come first; a sound without a clip gets no source and is passed over from then on.
 * VehicleSoundsFunction is the regular update: it plays driver signals only while someone drives,
 * and engine, wind, wheel and tyre sounds in any case. PlayCrash stands apart, to be called on an
 * impact.
 */
#include "vehicle/effects/sounds.h"

#include "engine/engine.h"
#include "vehicle/effects/sound_source.h"

namespace boleia {
namespace {

constexpr float kIdleVolume = 0.35f;
constexpr float kCatchingPitch = 0.7f;  // that the starter brings the engine to
constexpr float kEngineRate = 5;        // 1/s
constexpr float kWindFrom = 15;         // m/s

}  // namespace

void VehicleSounds::SetUp() {
  const VehicleSoundsClass& s = vehicle_._sounds;
  const auto add = [&](const char* name, float volume, Clip clip, Repeats repeats = Repeats::No) {
    return GenerateAudioSource(Root(), name, volume, std::move(clip), repeats);
  };
  // It starts at zero volume; SoundEngine raises the volume but does not start the source.
  vehicle_.engineSoundAUD = add("Sound of engine", 0, s.engineSound, Repeats::Yes);
  if (vehicle_.engineSoundAUD) vehicle_.engineSoundAUD->playOnEnable = true;
  flashingSoundAUD = add("Blinking Sound", 1, s.blinkingSound, Repeats::Yes);
  hornSoundAUD = add("Sound of horn", 1, s.hornSound);
  sirenSoundAUD = add("Sound of siren", 1, s.reverseSirenSound, Repeats::Yes);
  handBrakeSoundAUD = add("Sound of hand brake", 0.6f, s.handBrakeSound);
  airBrakeSoundAUD = add("Sound of air brake", s.volumeAirBrakeSound, s.airBrakeSound);
  beatsOnWheelSoundAUD = add("Sound of wheel beats", s.volumeWheelImpact, s.wheelImpactSound);
  windSoundAUD = add("Sound of wind", 0, s.windSound, Repeats::Yes);
  if (!s.collisionSounds.empty()) {
    // The first clip just gives the source something to hold; PlayCrash picks a new one at random
    // for each crash.
    beatsSoundAUD = add("Sound of beats", s.volumeCollisionSounds, s.collisionSounds.front());
  }
  tyres_.SetUp();
  // Taken now so that the first SoundWheelBeats compares against real heights and hears no false
  // jump.
  for (size_t i = 0; i < vehicle_._wheels.size(); ++i) lastWheelHeights_.push_back(WheelHeight(i));
}

void VehicleSounds::VehicleSoundsFunction() {
  if (vehicle_.Driven()) {
    SoundAirBrake();
    SoundSignals();
  } else {
    // SoundSignals is skipped without a driver, so a siren left on in reverse has to be stopped
    // here.
    KeepPlaying(sirenSoundAUD, false);
  }
  tyres_.Sound();
  SoundEngine();
  SoundWind();
  SoundWheelBeats();
  KeepPlaying(flashingSoundAUD, vehicle_.rightBlinkersOn || vehicle_.leftBlinkersOn);
}

void VehicleSounds::PlayCrash() {
  if (!beatsSoundAUD) return;
  beatsSoundAUD->clip = vehicle_.engine().random.Pick(vehicle_._sounds.collisionSounds);
  beatsSoundAUD->PlayOneShot(beatsSoundAUD->clip);
}

// Which pedal brakes depends on the direction of travel. An automatic reads the back pedal in
// forward gears and the forward pedal otherwise. In a manual, gear and wheel speed of opposite
// signs mean the vehicle rolls against its gear, and either pedal counts.
float VehicleSounds::BrakePedal() const {
  const int gear = vehicle_.currentGear;
  if (vehicle_.automaticGears) return 1.5f * (gear >= 1 ? PedalBack() : PedalForward());
  const bool rollsAgainstGear = static_cast<float>(gear) * vehicle_.mediumRPM < 0;
  return rollsAgainstGear ? std::abs(vehicle_.verticalInput) : PedalBack();
}

// The two limits keep a pedal that hovers around one value from hissing repeatedly. Above 0.8 arms
// the sound, below 0.4 plays it once and disarms it, and in between nothing changes. In an
// automatic, the factor of 1.5 arms it from a pedal of about 0.53.
void VehicleSounds::SoundAirBrake() {
  const float pedal = BrakePedal();
  if (pedal > 0.8f) boolTimeAirBrake = true;
  if (pedal < 0.4f && std::exchange(boolTimeAirBrake, false)) KeepPlaying(airBrakeSoundAUD);
}

float VehicleSounds::RoadPitch() {
  const TorqueAdjustmentClass& torque = vehicle_._vehicleTorque;
  const int gear = vehicle_.currentGear;
  if (gear >= 1) {
    // An engine that labours below its gear's band sinks slowly.
    if (vehicle_.KMh < torque.LowestKmh(gear)) {
      speedLerpSound = 1;
    } else if (speedLerpSound < 4.9f) {
      // The rate climbs back towards 5 gradually, so the pitch does not leap when the engine
      // returns to its band.
      Ease(speedLerpSound, kEngineRate, 2);
    }
  }
  const bool shifting = vehicle_.changinGears || vehicle_.changinGearsAuto;
  const float dip = shifting ? Lerp(1, 0.75f, 1.5f * vehicle_.engine().time.delta) : 1;
  const float top = vehicle_._sounds.speedOfEngineSound;
  return Clamp(dip * top * torque.RevsShare(gear, vehicle_.KMh), kIdlePitch, top);
}

void VehicleSounds::SoundEngine() {
  // Called before the source is checked, since it also updates speedLerpSound.
  const float roadPitch = RoadPitch();
  AudioSource* source = vehicle_.engineSoundAUD.Get();
  if (!source) return;
  const VehicleSoundsClass& settings = vehicle_._sounds;
  if (vehicle_.theEngineIsRunning) {
    // With no pedal the load is 0.35, so a volume setting of 0.8 gives 0.28 at idle.
    const float load = Clamp(std::abs(vehicle_.verticalInput), kIdleVolume, 1);
    Ease(source->volume, load * settings.volumeOfTheEngineSound, kEngineRate);
    // Here the wheels do not tell the engine's speed, so the pitch follows pitchAUDforRPM instead
    // of the road.
    if (vehicle_.handBrakeTrue || vehicle_.currentGear == ZorvVehicleController::kNeutral) {
      Ease(source->pitch, Clamp(vehicle_.pitchAUDforRPM, kIdlePitch, settings.speedOfEngineSound),
           kEngineRate);
    } else {
      Ease(source->pitch, roadPitch, speedLerpSound);
    }
  } else if (vehicle_.enableEngineSound) {
    // The starter is heard at full volume at once, while the pitch climbs to its catching value.
    source->volume = settings.volumeOfTheEngineSound;
    Ease(source->pitch, kCatchingPitch, 1);
  } else {
    Ease(source->volume, 0, 1);
    Ease(source->pitch, 0, 1);
  }
}

void VehicleSounds::SoundSignals() {
  if (vehicle_.hornIsOn && hornSoundAUD && !hornSoundAUD->IsPlaying()) {
    hornSoundAUD->Play();
    // hornIsOn stays set while the clip plays, and the routine clears it.
    vehicle_.StartRoutine(TimeHornSound());
  }
  // The flag allows one sound per pull of the hand brake. It is exchanged last in the condition,
  // so it is set only when the sound really starts.
  if (!vehicle_.handBrakeTrue) {
    vehicle_.handBrakeSoundWasPlayed = false;
  } else if (handBrakeSoundAUD && !handBrakeSoundAUD->IsPlaying() &&
             !std::exchange(vehicle_.handBrakeSoundWasPlayed, true)) {
    handBrakeSoundAUD->Play();
  }
  KeepPlaying(sirenSoundAUD, vehicle_.currentGear == ZorvVehicleController::kReverse);
}

Routine VehicleSounds::TimeHornSound() {
  // A frame early: were the clip to end first, the horn would sound again.
  co_await Seconds(hornSoundAUD->clip->Seconds() - Clock::kLongestFrame);
  vehicle_.hornIsOn = false;
}

void VehicleSounds::SoundWind() const {
  if (!windSoundAUD) return;
  const float speed = vehicle_.KMh / kKmhPerMps;
  // With a sensibility of 0.02, 30 m/s gives 0.6 - 0.3 = 0.3, and below 15 m/s the volume is zero.
  windSoundAUD->volume = Clamp(speed * vehicle_._sounds.sensibilityWindSound - 0.3f, 0, 3);
  KeepPlaying(windSoundAUD, speed > kWindFrom);
}

float VehicleSounds::WheelHeight(size_t index) const {
  const Vec3 hub = vehicle_._wheels[index].wheelCollider->WorldPose().position;
  // Measured in the vehicle's own space, so that hills and jumps of the whole body do not count,
  // only the wheel's travel against it.
  return Root().InverseTransformPoint(hub).y;
}

void VehicleSounds::SoundWheelBeats() {
  if (!beatsOnWheelSoundAUD) return;
  // A sensibility of 0.05 gives 0.53, so a wheel of 0.4 m radius must move more than 0.212 m
  // between two calls. At 0.25 the limit is zero and the slightest movement sounds.
  const float jumpPerRadius = (0.25f - vehicle_._sounds.sensibilityWheelImpact) * 2.65f;
  for (size_t i = 0; i < lastWheelHeights_.size(); ++i) {
    const float height = WheelHeight(i);
    const float jump = std::abs(std::exchange(lastWheelHeights_[i], height) - height);
    if (jump > jumpPerRadius * vehicle_._wheels[i].wheelCollider->radius) {
      beatsOnWheelSoundAUD->PlayOneShot(beatsOnWheelSoundAUD->clip);
    }
  }
}

}  // namespace boleia
