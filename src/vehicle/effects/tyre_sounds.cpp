/*
 * Plays rolling and skidding sounds by the ground under the wheels. SetUp makes a general skid
 * source and a pair of sources for each ground entry. Sound then counts the wheels on each ground,
 * measures the worst skid among them, and sets the sources to suit. The general skid is heard only
 * if some grounded wheel matches no entry; otherwise the grounds' own sounds replace it. The
 * surfaces share their index with the settings' entries, so that list must not be reordered after
 * SetUp.
 */
#include "vehicle/effects/tyre_sounds.h"

#include "vehicle/effects/sound_source.h"
#include "vehicle/stages/ground.h"

namespace boleia {
namespace {

// 2 m/s, or 7.2 km/h, in the unit of KMh.
constexpr float kRollingFrom = 2 * kKmhPerMps;
constexpr float kStandardRate = 7, kGroundRate = 5;  // 1/s

// Cuts the sound at once, where FadeOut lets it sink.
void Silence(const Ref<AudioSource>& source) {
  if (source) source->volume = 0;
  KeepPlaying(source, false);
}

}  // namespace

void TyreSounds::SetUp() {
  const VehicleGroundSoundsClass& settings = vehicle_._groundSounds;
  skiddingSoundAUD = GenerateAudioSource(Root(), "Sound of skid", 1, settings.standardSkidSound);
  for (const GroundSoundsClass& entry : settings.groundSounds) {
    const std::string number = std::to_string(surfaces_.size());
    // A surface is added even if its clips are missing, which keeps the indices in step; its
    // sources are then null.
    surfaces_.push_back({GenerateAudioSource(Root(), "GroundSounds" + number, entry.volumeSound,
                                             entry.groundSound, Repeats::Yes),
                         GenerateAudioSource(Root(), "GroundSoundsSkid" + number, entry.volumeSkid,
                                             entry.skiddingSound, Repeats::Yes)});
  }
}

void TyreSounds::Sound() {
  const bool parked = !vehicle_.Driven() && !vehicle_.Moving();
  // A parked vehicle does not reach CountWheels, so the wheel counts keep their last values.
  const bool covered = parked || CountWheels();
  GroundSoundsEmitter();
  if (!skiddingSoundAUD) return;
  // Tyres in the air cannot skid, so the sounds are cut without a fade.
  if (!parked && vehicle_.groundedWheels == 0) {
    Silence(skiddingSoundAUD);
    for (const Surface& surface : surfaces_) Silence(surface.groundSoundsAUDSkid);
    return;
  }
  const Skid skid = parked ? Skid() : MeasureSkid();
  GroundSoundsEmitterSkid(skid);
  // An empty Skid is not heard, which makes the general sound fade out.
  SkiddingSounds(covered ? Skid() : skid);
}

bool TyreSounds::CountWheels() {
  for (Surface& surface : surfaces_) surface.wheels = 0;
  int unmatched = 0;
  for (const Ref<WheelCollider>& wheel : vehicle_.wheelColliderList) {
    if (!wheel->IsGrounded()) continue;
    // Counted as unmatched first and taken back on a match: with four wheels down and three
    // matched, one is left and the result is false. Wheels in the air do not count.
    ++unmatched;
    const Ground ground(vehicle_, wheel->GroundHit());
    for (size_t i = 0; i < surfaces_.size(); ++i) {
      if (!ground.Is(vehicle_._groundSounds.groundSounds.at(i))) continue;
      ++surfaces_[i].wheels;
      --unmatched;
    }
  }
  return unmatched == 0;
}

void TyreSounds::GroundSoundsEmitter() const {
  for (const Surface& surface : surfaces_) {
    KeepPlaying(surface.groundSoundsAUD, surface.wheels > 0 && vehicle_.KMh >= kRollingFrom);
  }
}

TyreSounds::Skid TyreSounds::MeasureSkid() const {
  const VehicleSkidMarksClass& marks = vehicle_._skidMarks;
  Skid skid;
  for (const WheelClass& wheel : vehicle_._wheels) {
    if (!wheel.isGrounded) continue;
    const WheelHit hit = wheel.wheelCollider->GroundHit();
    const float sidewaysSkid = std::abs(hit.sidewaysSlip);
    const float forwardSkid = std::abs(hit.forwardSlip * marks.forwordSensibility);
    // The worst wheel speaks for the vehicle: the greatest slip of any grounded wheel is kept.
    skid.slip = std::max({skid.slip, sidewaysSkid, forwardSkid});
    CheckSKidForward(skid, std::abs(wheel.wheelColliderRPM), forwardSkid);
  }
  skid.heard = skid.forwardTempSKid || skid.slip > 1 / marks.sensibility;
  // A wheel that spins or is dragged sounds at a fixed 0.8, whatever slip was measured.
  if (skid.forwardHandBrakeSKid) skid.slip = 0.8f;
  return skid;
}

// Expects absolute values, as MeasureSkid passes them. The flags are added with |=, so a wheel
// that grips does not clear what another has set. A wheel that is merely locked at speed leaves
// the second flag alone and so keeps its measured slip.
void TyreSounds::CheckSKidForward(Skid& skid, float wheelRPM, float forwardSKid) const {
  const float sensibility = vehicle_._skidMarks.sensibility, kmh = vehicle_.KMh;
  const bool locked = kmh > 75 / sensibility && wheelRPM < sensibility * 0.3333333;
  const bool spinning =
      kmh < 20 * Clamp(sensibility, 1, 3) && forwardSKid > sensibility * 0.8333333;
  const bool dragged = kmh > 5 && wheelRPM < 5;
  skid.forwardTempSKid |= locked || spinning || dragged;
  skid.forwardHandBrakeSKid |= spinning || dragged;
}

void TyreSounds::SkiddingSounds(const Skid& skid) const {
  if (!skid.heard) return FadeOut(skiddingSoundAUD, kStandardRate, 0.3f);
  const float top = vehicle_._groundSounds.standardSkidVolume, least = 0.3f * top;
  float& volume = skiddingSoundAUD->volume;
  Ease(volume, skid.slip * top, kStandardRate);
  // A second step in the same call, so a slide with little measured slip still rises to 30% of the
  // top volume.
  if (skid.forwardTempSKid && volume < least) Ease(volume, least, kStandardRate);
  // This source does not loop, so it is started again whenever its clip runs out.
  KeepPlaying(skiddingSoundAUD);
}

void TyreSounds::GroundSoundsEmitterSkid(const Skid& skid) const {
  for (size_t i = 0; i < surfaces_.size(); ++i) {
    const Ref<AudioSource>& source = surfaces_[i].groundSoundsAUDSkid;
    if (!source || !skid.heard || surfaces_[i].wheels == 0) {
      // A null source may arrive here; FadeOut returns at once.
      FadeOut(source, kGroundRate, 0.6f);
      continue;
    }
    const float target = vehicle_._groundSounds.groundSounds.at(i).volumeSkid * skid.slip;
    // One step per wheel, so the more wheels skid on this ground, the faster the volume reaches
    // its target.
    for (int wheel = 0; wheel < surfaces_[i].wheels; ++wheel) {
      Ease(source->volume, target, kGroundRate);
    }
    KeepPlaying(source);
  }
}

void TyreSounds::FadeOut(const Ref<AudioSource>& source, float rate, float stopBelow) const {
  if (!source) return;
  Ease(source->volume, 0, rate);
  // The fade ends in a cut: with a limit of 0.6, a source at 0.5 stops on the first call.
  if (source->volume < stopBelow) KeepPlaying(source, false);
}

}  // namespace boleia
