// Clean and muddy wheels: `engine.Shared<WheelLooks>()`. A texture can only darken, and mud is
// lighter than rubber, so the material is too bright and the clean texture brings it back down.
#pragma once

#include "engine/render/material.h"

namespace boleia {

struct WheelLooks {
  WheelLooks();
  // A new one, clean.
  std::shared_ptr<Material> MakeWheelMaterial() const;

  std::shared_ptr<Texture> clean, muddy;
  std::shared_ptr<Material> trailers;
};

}  // namespace boleia
