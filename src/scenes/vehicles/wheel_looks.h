// Clean and muddy wheels: `engine.Shared<WheelLooks>()`. A texture can only darken, and mud is
// lighter than rubber, so the material is too bright and the clean texture brings it back down.
#pragma once

#include "art/vehicles/vehicle_model.h"
#include "engine/render/material.h"

namespace boleia {

class Object;

struct WheelLooks {
  WheelLooks();
  // A new one, clean.
  std::shared_ptr<Material> MakeWheelMaterial() const;

  std::shared_ptr<Texture> clean, muddy;
  std::shared_ptr<Material> trailers;
};

// Shows one of the axle's wheels at `wheel`, and blurs its slots as it spins: see SpinBlur.
void AddWheelMesh(Object& wheel, const Axle& axle, bool right, std::shared_ptr<Material> material);

}  // namespace boleia
