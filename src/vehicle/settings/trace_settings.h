// What a vehicle leaves behind it: smoke, dust and skid marks.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/ref.h"
#include "vehicle/settings/ground_settings.h"

namespace boleia {

class ParticleSystem;
struct Material;

struct ExhaustSmokeClass {
  Ref<ParticleSystem> smoke;
  float criticalVelocity = 30;  // km/h from which it no longer smokes
};

struct VehicleParticlesClass {
  bool enableParticles = true;  // of the smoke; dust is raised regardless
  std::vector<Ref<ParticleSystem>> damageSmoke;
  std::vector<ExhaustSmokeClass> exhaustSmoke;
};

struct DustParticleClass : GroundEntry {
  Color particleColor = kClear;  // an opacity of 0 counts as 1
  float criticalVelocity = 10;   // km/h above which it is raised

  // State.
  std::vector<Ref<ParticleSystem>> wheelDustList;  // in the order of wheelColliderList
};

struct OtherGroundClass : GroundEntry {
  std::string name;
  bool continuousMarking = false;  // even a rolling wheel marks it
  Color color{0.5f, 0.2f, 0, 0};
  float opacity = 0.3f;
};

struct VehicleSkidMarksClass {
  enum class SizeEnum { _600, _1200, _2400, _4800, _7200, _9600 };

  bool enableSkidMarks = true;
  SizeEnum maxTrailLength = SizeEnum::_2400;  // vertices for each wheel
  float standardBrandWidth = 0.3f;            // m
  float sensibility = 2.8f;                   // a slip of one over this marks, and is heard
  float forwordSensibility = 1;               // the weight of forward slip against sideways
  float standardOpacity = 0.9f;
  float groundDistance = 0.04f;  // m
  Color standardColor{0.15f, 0.15f, 0.15f, 0};
  std::vector<OtherGroundClass> otherGround;  // the first match counts
  float normalMapIntensity = 0.7f;
  float smoothness = 0;
  float metallic = 0;
  std::shared_ptr<Material> customMaterial;  // in place of one made from the three above
};

}  // namespace boleia
