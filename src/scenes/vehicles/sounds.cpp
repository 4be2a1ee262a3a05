/*
 * Fills a vehicle controller's sounds from the `_sounds` and `_groundSounds` tables of its tuning.
 * The files come base first, so a later one changes just the keys it has. Clips come from a
 * SoundBank that vehicles share through the engine: named noises are looked up while the tables
 * are read, but the engine and horn voices are first merged over all the files and synthesised at
 * the end.
 */
#include <map>

#include "art/sounds/vehicle_noises.h"
#include "art/sounds/vehicle_voice.h"
#include "engine/core/parallel.h"
#include "engine/engine.h"
#include "scenes/vehicles/effects.h"
#include "vehicle/effects/sound_source.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {

// Data finds these by the type of their second argument, so they cannot be in an unnamed namespace.

static void Convert(const Data& data, EngineVoice& group) {
  BOLEIA_SETTING(cylinders, 1, 16);
  BOLEIA_SETTING(rpm, 400, 2000);
  BOLEIA_SETTING(pipe, 40, 250);
  BOLEIA_SETTING(roughness, 0, 1);
  BOLEIA_SETTING(rasp, 0, 2);
  BOLEIA_SETTING(knock, 0, 2);
  BOLEIA_SETTING(rumble, 0, 2);
  BOLEIA_SETTING(whistle, 0, 1);
}

static void Convert(const Data& data, HornVoice& group) {
  BOLEIA_SETTING(notes);
  // Tests the merged voice, not this table alone: a table with just `seconds` passes if the voice
  // already has notes from a file before it.
  if (group.notes.empty()) data.Fail("expected a note at least");
  BOLEIA_SETTING(seconds, 0.3f, 3);
}

namespace {

// Makes each sound when it is first asked for, and keeps it as long as the engine.
class SoundBank {
 public:
  Clip Of(const EngineVoice& voice) { return Kept(engines_, voice); }
  Clip Of(const HornVoice& voice) { return Kept(horns_, voice); }

  // An empty name is no sound. Every vehicle uses nearly all of them, so the first call makes them
  // all at once, on every core.
  Clip Named(const Data& name) {
    if (name.As<std::string>().empty()) return nullptr;
    const std::vector<NamedSound>& noises = VehicleNoises();
    std::vector<std::string_view> names;
    for (const NamedSound& noise : noises) names.push_back(noise.name);
    // The index among the names also serves for `noises_`, which is filled in the same order.
    const size_t index = name.IndexIn(names);
    if (noises_.empty()) {
      // Sized before the workers start, so that each writes a slot of its own and no slot moves
      // meanwhile.
      noises_.resize(noises.size());
      ParallelFor(std::ssize(noises), [&](int i) { noises_[i] = noises[i].make(); });
    }
    return noises_[index];
  }

  // A missing key keeps the clip of an earlier file, while an empty name replaces it with no
  // sound.
  void Read(const Data& data, std::string_view key, Clip& clip) {
    if (data.Has(key)) clip = Named(data[key]);
  }

 private:
  template <class Voice>
  static Clip Kept(std::map<Voice, Clip>& made, const Voice& voice) {
    // A new voice gets an empty clip here, which is then filled in place through the reference.
    // Voices that compare equal share one clip.
    Clip& clip = made[voice];
    return clip ? clip : clip = Synthesise(voice);
  }

  std::map<EngineVoice, Clip> engines_;
  std::map<HornVoice, Clip> horns_;
  std::vector<Clip> noises_;
};

void ReadSounds(const Data& data, SoundBank& bank, VehicleSoundsClass& group) {
  BOLEIA_SETTING(speedOfEngineSound, 1.5f, 6);
  BOLEIA_SETTING(volumeOfTheEngineSound, 0.1f, 1);
  BOLEIA_SETTING(volumeCollisionSounds, 0.1f, 1);
  BOLEIA_SETTING(sensibilityWheelImpact, 0.05f, 0.3f);
  BOLEIA_SETTING(volumeWheelImpact, 0.01f, 0.7f);
  BOLEIA_SETTING(sensibilityWindSound, 0.001f, 0.05f);
  BOLEIA_SETTING(volumeAirBrakeSound, 0.1f, 3);
  bank.Read(data, "blinkingSound", group.blinkingSound);
  bank.Read(data, "reverseSirenSound", group.reverseSirenSound);
  bank.Read(data, "handBrakeSound", group.handBrakeSound);
  bank.Read(data, "wheelImpactSound", group.wheelImpactSound);
  bank.Read(data, "windSound", group.windSound);
  bank.Read(data, "airBrakeSound", group.airBrakeSound);
  // A list replaces the inherited one: three names in the base and two here make two, not five. An
  // empty list leaves none.
  if (data.Has("collisionSounds")) group.collisionSounds.clear();
  for (const Data& name : data.Items("collisionSounds")) {
    group.collisionSounds.push_back(bank.Named(name));
  }
}

GroundSoundsClass ReadGround(const Data& data, SoundBank& bank) {
  // Starts from defaults, as the whole list of grounds is replaced and no entry inherits from the
  // base's.
  GroundSoundsClass group;
  ReadGroundEntry(data, group);
  BOLEIA_SETTING(name);
  BOLEIA_SETTING(volumeSkid, 0.1f, 1);
  BOLEIA_SETTING(volumeSound, 0.01f, 1);
  bank.Read(data, "skiddingSound", group.skiddingSound);
  bank.Read(data, "groundSound", group.groundSound);
  return group;
}

void ReadGrounds(const Data& data, SoundBank& bank, VehicleGroundSoundsClass& group) {
  BOLEIA_SETTING(standardSkidVolume, 0.05f, 1);
  bank.Read(data, "standardSkidSound", group.standardSkidSound);
  if (data.Has("groundSounds")) group.groundSounds.clear();
  for (const Data& ground : data.Items("groundSounds")) {
    group.groundSounds.push_back(ReadGround(ground, bank));
  }
}

}  // namespace

void AddVehicleSounds(const Vehicle& vehicle, const Tuning& tuning) {
  auto& bank = vehicle.root->scene().engine().Shared<SoundBank>();
  VehicleSoundsClass& sounds = vehicle.controller->_sounds;
  EngineVoice engine;
  HornVoice horn;
  Clip upShift;
  for (const Data& file : tuning) {
    if (file.Has("_groundSounds")) {
      ReadGrounds(file["_groundSounds"], bank, vehicle.controller->_groundSounds);
    }
    if (!file.Has("_sounds")) continue;
    const Data data = file["_sounds"];
    ReadSounds(data, bank, sounds);
    // Both voices live outside the loop so that they build up: if the base sets 6 cylinders and
    // this file just rpm 600, the result has both.
    data.Read("engineSound", engine);
    data.Read("hornSound", horn);
    bank.Read(data, "PenteTurbina", upShift);
  }
  // Had this been done in the loop, the bank would also make and keep the half-merged voices of
  // the base files.
  sounds.engineSound = bank.Of(engine);
  sounds.hornSound = bank.Of(horn);
  sounds.PenteTurbina = GenerateAudioSource(*vehicle.root, "PenteTurbina", 1, upShift);
}

}  // namespace boleia
