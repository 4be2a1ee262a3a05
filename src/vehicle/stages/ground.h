// Recognises the ground under a wheel, for everything that depends on it: grip, sound, dust, marks.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "vehicle/settings/ground_settings.h"

namespace boleia {

class Terrain;
class ZorvVehicleController;
struct WheelHit;

inline constexpr int kNoTerrainTexture = -1;

// The heaviest layer there, and the first of equals.
int GetDominantTerrainTextureInWorldPosition(const Terrain& terrain, Vec3 worldPosition);

// Good until the end of the frame. Under a wheel in the air it is nothing at all.
class Ground {
 public:
  Ground(const ZorvVehicleController& vehicle, const WheelHit& hit);

  bool Is(const GroundEntry& entry) const;
  // Null if it is none of them.
  template <class Entry>
  const Entry* FirstOf(const std::vector<Entry>& entries) const {
    for (const Entry& entry : entries) {
      if (Is(entry)) return &entry;
    }
    return nullptr;
  }

 private:
  // Each is empty if the vehicle's detection mode does not look at it.
  const std::string* tag_ = nullptr;
  const PhysicMaterial* material_ = nullptr;
  int texture_ = kNoTerrainTexture;
};

}  // namespace boleia
