// A vehicle's lamps. Each group has lights, and objects that show its lenses lit and unlit; any of
// them may be left empty.
#pragma once

#include <vector>

#include "engine/render/light.h"

namespace boleia {

using Lights = std::vector<Ref<Light>>;

// What every light of a group is given at the start.
struct LightLook {
  Color color = kWhite;
  float intensity = 3;
  LightRenderMode renderMode = LightRenderMode::ForcePixel;
  bool shadow = false;
};

struct LampSet {
  Lights lights;
  std::vector<Ref<Object>> meshesLightOn, meshesLightOff;
};

// The low beam has half the intensity and half the range of the high one.
struct MainLightClass : LightLook {
  Lights lights;
  Ref<Object> meshesLightOn_low, meshesLightOn_high, meshesLightOff;
};

struct LightGroup : LightLook, LampSet {};
using BrakeLightClass = LightGroup;
using ReverseGearLightClass = LightGroup;
using HeadlightsClass = LightGroup;
using FlashingLightTypeClass = LampSet;

struct FlashingLightClass : LightLook {
  float speed = 3.8f;  // intensity gained or lost in a second
  FlashingLightTypeClass rightFlashingLight, leftFlashingLight;
};

struct ExtraLightsClass : LightGroup {
  enum class TipoLuz { Continnous, Siren };

  float speed = 4;  // of the siren, as for the blinkers
  LightType lightType = LightType::Point;
  TipoLuz lightEffect = TipoLuz::Continnous;
};

struct VehicleLightsClass {
  bool enableLights = true;
  MainLightClass mainLights;
  BrakeLightClass brakeLights{{{1, 0, 0}}};
  ReverseGearLightClass reverseGearLights{{kWhite, 1.5f}};
  FlashingLightClass flashingLights{{{1, 0.5f, 0}, 2}};
  HeadlightsClass headlights{{{0.5f, 1, 1}}};  // a second set in front, with its own switch
  ExtraLightsClass extraLights;
};

}  // namespace boleia
