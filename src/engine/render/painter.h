// Draws what one camera sees: shadows, opaque surfaces, the sky, then all that is transparent.
// Private to the renderer.
#pragma once

#include "engine/render/screen.h"
#include "engine/render/shadow_pass.h"
#include "engine/render/sky_pass.h"
#include "engine/render/surface_pass.h"

namespace boleia {

class Engine;

class Painter {
 public:
  Painter(Engine& engine, GlDevice& device);

  void Draw(Camera& camera, Surface surface);
  // Uploads and compiles whatever the scene's renderers need, on a surface like the real one.
  void WarmUp(Surface surface);

 private:
  Shadows ShadowsFor(const Camera& camera, const Lighting& lighting) const;
  void SendUniforms(const ViewUniforms& uniforms);

  Engine& engine_;
  Graphics& graphics_;
  GlDevice& device_;
  GlObject viewBlock_;
  ShadowPass shadows_;
  SurfacePass surfaces_;
  SkyPass sky_;
  Quality rehearsedAt_;
};

}  // namespace boleia
