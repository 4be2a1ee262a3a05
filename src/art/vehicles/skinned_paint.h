// Keeps a vehicle's own colours from tinting a picture laid over its paint: they turn white while
// the material of the MeshRenderer beside it has a texture, and come back when that is removed.
// A picture of another shape than the side is cropped about its middle, never stretched.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace boleia {

class MeshRenderer;

class SkinnedPaint : public Component {
 public:
  explicit SkinnedPaint(float skinAspect) : skinAspect_(skinAspect) {}

  Ref<Object> signwriting;  // hidden with the livery

  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  void Crop() const;

  float skinAspect_;
  Ref<MeshRenderer> renderer_;
  std::vector<Rgba> livery_;  // while it is covered
};

}  // namespace boleia
