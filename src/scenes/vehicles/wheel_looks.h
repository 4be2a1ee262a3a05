// Clean and muddy wheels: `engine.Shared<WheelLooks>()`. A texture can only darken, and mud is
// lighter than rubber, so the material is too bright and the clean texture brings it back down.
#pragma once

#include <map>

#include "art/vehicles/vehicle_model.h"
#include "engine/render/material.h"

namespace boleia {

class Mesh;
class Object;

struct WheelLooks {
  WheelLooks();
  // A new one, clean.
  std::shared_ptr<Material> MakeWheelMaterial() const;

  std::shared_ptr<Texture> clean, muddy;
  std::shared_ptr<Material> trailers;
  // Of each side of each axle of the kept models, while some wheel shows them.
  std::map<std::pair<const Axle*, bool>, std::vector<std::weak_ptr<Mesh>>> sharp, blurred;
};

// Shows one of the axle's wheels at `wheel`, and blurs its slots as it spins: see SpinBlur. The
// axle is one of a kept model's, whose meshes its wheels share.
void AddWheelMesh(Object& wheel, const Axle& axle, bool right, std::shared_ptr<Material> material);

}  // namespace boleia
