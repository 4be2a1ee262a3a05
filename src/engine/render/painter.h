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
  // Uploads whatever the scene's renderers need, active or not, and lists the ways in which they
  // may be drawn.
  void PlanWarmUp();
  // Compiles for the next of those ways that no frame has drawn in yet, on a surface like the real
  // one. False once there is none left.
  bool WarmUpStep(Surface surface);
  // The same for what HoldNewLamps and HoldOverlays left out, which comes before the rest; false if
  // there is none.
  bool WarmUpHeld(Surface surface);
  bool WarmedUp() const { return warmUp_.materials.empty() && !warmUp_.sky; }
  // Whether the frames since the last call had to compile for draws of their own.
  bool DrewNewWays();
  // Leaves out of what is drawn on screen the lamps, and their halos, that would have a frame
  // compile a variant.
  void HoldNewLamps(bool hold) { holdNewLamps_ = hold; }
  // And the unlit transparent surfaces, such as shadows.
  void HoldOverlays(bool hold) { holdOverlays_ = hold; }

 private:
  struct WarmUp {
    std::vector<std::weak_ptr<const Material>> materials;  // the next one last
    Shadows shadows = Shadows::None;
    bool lamps = false;
    bool sky = false;
  };

  Shadows ShadowsFor(const Camera& camera, const Lighting& lighting) const;
  void SendUniforms(const ViewUniforms& uniforms);
  void BeginRehearsal(Surface surface);

  Engine& engine_;
  Graphics& graphics_;
  GlDevice& device_;
  GlObject viewBlock_;
  ShadowPass shadows_;
  SurfacePass surfaces_;
  SkyPass sky_;
  Quality rehearsedAt_;
  WarmUp warmUp_;
  int64_t firstDraws_ = 0;
  bool holdNewLamps_ = false;
  bool holdOverlays_ = false;
};

}  // namespace boleia
