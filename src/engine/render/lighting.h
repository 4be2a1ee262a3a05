// The light in one view: the sun, the ambient light and the lamps that matter. Private to the
// renderer.
#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/light.h"

namespace boleia {

class Graphics;

inline constexpr int kMostLamps = 4;

// As the shaders read them; see lamps.glsl.
struct LampUniforms {
  Vec4 place;
  Vec4 color;
  Vec4 cone;
};

struct LampsOnItem {
  std::array<LampUniforms, kMostLamps> uniforms{};
  int count = 0;
  Bounds lit;  // around all that they light, from the eye
};

// The block in view.glsl, field for field.
struct ViewUniforms {
  Mat4 eyeToClip;
  Mat4 eyeToShadow;
  Vec4 fog;
  Vec4 toSun;
  Vec4 sunColor;
  Vec4 ambientLevel;
  Vec4 ambientTilt;
  Vec4 reflectedZenith;
  Vec4 reflectedHorizon;
  Vec4 reflectedGround;
  Vec4 shadow;
};

class Lighting {
 public:
  Lighting(const Graphics& graphics, const View& view);

  // Null if there is none.
  const Light* Sun() const { return sun_; }
  // The foremost of those that reach it.
  LampsOnItem LampsOn(const DrawItem& item) const;

  ViewUniforms uniforms;

 private:
  struct Lamp {
    LampUniforms uniforms;
    Vec3 centre;  // of a sphere around all that it lights
    float radius;
    Bounds lit;  // from the eye
    LayerMask layers;
    float importance;
  };

  void AddLamp(const Light& light, const View& view, float sunshine);
  void SetDaylight(const Graphics& graphics);
  void SetReflections(const Graphics& graphics);

  const Light* sun_ = nullptr;
  std::vector<Lamp> lamps_;
  int lampsPerItem_;
};

}  // namespace boleia
