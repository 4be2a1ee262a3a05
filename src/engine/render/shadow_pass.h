// The sun's shadow map: one square of depths over the ground ahead of the eye. Private to the
// renderer.
#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/lighting.h"

namespace boleia {

class ShadowPass {
 public:
  ShadowPass(GlDevice& device, const Quality& quality) : device_(device), quality_(quality) {}

  // Draws the map, leaves it on `unit` and tells `lighting` how to read it.
  void Draw(RenderWorld& world, const View& view, Lighting& lighting, int unit);
  void Bind(int unit);
  void Release() { map_.reset(); }

 private:
  struct Map {
    Map(GlContext& context, int size);

    GlObject depth;
    GlObject framebuffer;
    int size;
  };

  void DrawCasters(const DrawQueue& queue, const Mat4& eyeToClip);

  GlDevice& device_;
  const Quality& quality_;
  std::optional<Map> map_;
};

}  // namespace boleia
