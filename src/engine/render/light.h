// The sun and lamps. Directional and spot lights shine along their object's z axis.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace boleia {

enum class LightType { Spot, Directional, Point };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };
enum class Shadows { None, Hard, Soft };

// The brightest directional light is the sun (or moon): it alone casts shadows and shows in the
// sky. Further ones add to the ambient light.
class Light : public Component {
 public:
  LightType type;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;          // of a lamp, metres
  float lostInSunshine = 0;  // share of a lamp's light that the eye misses under a sunny sky
  float spotAngle = 30;      // the whole cone, degrees
  LightRenderMode renderMode = LightRenderMode::Auto;  // its rank where lamps compete
  Shadows shadows = Shadows::None;                     // as far as the quality settings allow
  float shadowStrength = 1;
  LayerMask layers = kAllLayers;  // what a lamp lights

  explicit Light(LightType type = LightType::Point) : type(type) {}

  void OnEnable() override;
  void OnDisable() override;
};

// A warm afternoon sun that suits the default environment, on a new object.
Light& AddSun(Scene& scene, std::string name = "Sun");

}  // namespace boleia
