/*
 * Turns the world's lights and environment into the uniforms of one view. The constructor picks
 * the sun and gathers lamps in one pass, sorts the lamps by importance, then fills in daylight and
 * reflections; daylight needs the sun settled, as the other directional lights go into the
 * ambient. LampsOn then picks lamps for each item from the sorted list.
 */
#include "engine/render/lighting.h"

#include "engine/render/camera.h"
#include "engine/render/gl/uniform.h"
#include "engine/render/graphics.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"

namespace boleia {
namespace {

// Lamps fade out between these distances from the eye to their light.
constexpr float kLampsFadeFrom = 90, kLampsFadeTo = 140;
// The base 2 logarithm of e: exp(-d * x) equals exp2(-d * kLog2E * x).
constexpr float kLog2E = 1.442695f;
constexpr Vec3 kReflectedEarth{0.34f, 0.32f, 0.25f};

Vec3 Brightness(const Light& light) { return Rgb(light.color) * light.intensity; }

// A weight, not a guarantee: an Auto lamp five times as intense as a ForcePixel one in the same
// place still comes first.
float Rank(LightRenderMode mode) {
  return mode == LightRenderMode::ForcePixel ? 4 : mode == LightRenderMode::Auto ? 1 : 0.25f;
}

}  // namespace

Lighting::Lighting(const Graphics& graphics, const View& view)
    : lampsPerItem_(std::clamp(graphics.quality.pixelLights, 0, kMostLamps)) {
  for (const Light* light : graphics.world().lights) {
    if (light->type != LightType::Directional) {
      // Strictly brighter, so of two equal ones the earlier in the list stays the sun.
      AddLamp(*light, view, graphics.environment.sky.sun);
    } else if (!sun_ || Length(Brightness(*light)) > Length(Brightness(*sun_))) {
      sun_ = light;
    }
  }
  std::ranges::stable_sort(lamps_, std::greater(), &Lamp::importance);

  const Fog& fog = graphics.environment.fog;
  const bool foggy = fog.enabled && !view.camera.orthographic;
  uniforms.eyeToClip = view.eyeToClip;
  uniforms.fog = {Rgb(fog.color), foggy ? -fog.density * kLog2E : 0};
  SetDaylight(graphics);
  SetReflections(graphics);
}

void Lighting::AddLamp(const Light& light, const View& view, float sunshine) {
  // Also keeps the division by the squared range below from meeting zero.
  if (light.intensity <= 0 || light.range <= 0) return;
  const Vec3 position = light.object().Position(), forward = light.object().Forward();
  Lamp lamp{.centre = position, .radius = light.range, .layers = light.layers};
  float coneScale = 0, coneOffset = 1;
  if (light.type == LightType::Spot) {
    const float half = Radians(Clamp(light.spotAngle, 1, 179) / 2);
    // Cosine times scale plus offset is 0 at the cone's edge and 1 at 0.35 of the half angle. For
    // 60 degrees, scale is about 8.53 and offset -7.39. Other lamps keep 0 and 1, which gives 1 in
    // every direction. The clamped angle keeps the divisor above zero.
    coneScale = 1 / (std::cos(half * 0.35f) - std::cos(half));
    coneOffset = -std::cos(half) * coneScale;
    const bool narrow = half < kPi / 4;
    // A narrow cone fits a smaller sphere through its tip and rim: range 10 at 60 degrees gives
    // radius 5.77, centred that far ahead. From a half angle of 45 degrees on, the sphere is
    // centred on the lamp.
    lamp.radius = narrow ? light.range / (2 * std::cos(half)) : light.range;
    lamp.centre += narrow ? forward * lamp.radius : Vec3(0);
  }
  const float gap = Distance(view.eye.position, lamp.centre) - lamp.radius;
  // A gap of 115 m leaves half the light; losing 0.4 of it under full sunshine makes that 0.3.
  const float fade =
      (1 - InverseLerp(kLampsFadeFrom, kLampsFadeTo, gap)) * (1 - light.lostInSunshine * sunshine);
  if (fade <= 0 || !view.frustum.Touches(lamp.centre, Vec3(lamp.radius))) return;

  lamp.uniforms = {.place = {position - view.eye.position, 1 / (light.range * light.range)},
                   .color = {Brightness(light) * fade, 0},
                   .cone = {-forward * coneScale, coneOffset}};
  const Vec3 centre = lamp.centre - view.eye.position;
  lamp.lit = {centre - lamp.radius, centre + lamp.radius};
  // The 10 keeps a lamp at the eye from dividing by zero. An Auto lamp of intensity 1 and range
  // 10, 10 m away, scores 0.5.
  lamp.importance = Rank(light.renderMode) * light.intensity * light.range /
                    (10 + Distance(view.eye.position, position));
  lamps_.push_back(lamp);
}

void Lighting::SetDaylight(const Graphics& graphics) {
  const Environment& environment = graphics.environment;
  Vec3 ambient = Rgb(environment.ambient);
  for (const Light* light : graphics.world().lights) {
    if (light->type == LightType::Directional && light != sun_) {
      ambient += Brightness(*light) * 0.4f;
    }
  }
  const Vec3 above = ambient * Rgb(environment.ambientFromSky);
  const Vec3 below = ambient * Rgb(environment.ambientFromGround);
  // Level plus tilt gives the light from above, level minus tilt that from below: 0.6 and 0.2
  // become 0.4 and 0.2.
  uniforms.ambientLevel = {(above + below) * 0.5f, 0};
  uniforms.ambientTilt = {(above - below) * 0.5f, 0};
  // Without a sun the direction is still a valid one, and the colour is black.
  uniforms.toSun = {sun_ ? -sun_->object().Forward() : kUp, 0};
  uniforms.sunColor = {sun_ ? Brightness(*sun_) : Vec3(0), 0};
}

void Lighting::SetReflections(const Graphics& graphics) {
  const Environment& environment = graphics.environment;
  const Sky& sky = environment.sky;
  Vec3 zenith = Rgb(Lerp(sky.zenith, sky.cloudLight, sky.cloudCover * 0.5f));
  Vec3 horizon = Rgb(environment.fog.color);
  Vec3 ground = kReflectedEarth * horizon;
  float intensity = environment.reflectionIntensity;
  if (!graphics.world().probes.empty()) {
    // The last probe in the list replaces all the values taken from the sky and fog.
    const ReflectionProbe& probe = *graphics.world().probes.back();
    zenith = Rgb(probe.zenith);
    horizon = Rgb(probe.horizon);
    ground = Rgb(probe.ground);
    intensity = probe.intensity;
  }
  uniforms.reflectedZenith = {zenith * intensity, 0};
  uniforms.reflectedHorizon = {horizon * intensity, 0};
  uniforms.reflectedGround = {ground * intensity, 0};
}

LampsOnItem Lighting::LampsOn(const DrawItem& item) const {
  LampsOnItem found;
  for (const Lamp& lamp : lamps_) {
    // The list is sorted, so the first matches are the foremost. The limit was clamped to
    // kMostLamps, which keeps the index inside the array.
    if (found.count == lampsPerItem_) break;
    if (DistanceToBox(lamp.centre, item.centre, item.halfSize) < lamp.radius &&
        lamp.layers & LayerBit(item.renderer->object().layer)) {
      found.uniforms[found.count++] = lamp.uniforms;
      found.lit.Add(lamp.lit.min);
      found.lit.Add(lamp.lit.max);
    }
  }
  return found;
}

}  // namespace boleia
