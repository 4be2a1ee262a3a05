// Kinds of ground: how a wheel recognises one, and how it grips there.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace boleia {

struct PhysicMaterial;

// The base of every setting that depends on the ground. An empty field matches nothing.
struct GroundEntry {
  std::string groundTag;
  std::shared_ptr<const PhysicMaterial> physicMaterial;
  std::vector<int> terrainTextureIndices;
};

struct GroundFrictionSubClass : GroundEntry {
  std::string name;
  float forwardFriction = 1;
  float sidewaysFriction = 1;
  float torqueInThisGround = 1;
};

struct GroundFrictionClass {
  // Where no entry matches.
  float standardForwardFriction = 1.5f;
  float standardSideFriction = 0.8f;
  std::vector<GroundFrictionSubClass> grounds;  // the first match counts
};

}  // namespace boleia
