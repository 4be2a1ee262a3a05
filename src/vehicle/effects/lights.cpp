/*
 * Drives the lamps of a vehicle from its state. SetUp darkens everything, tells the vehicle which
 * groups it has, and gives the lights their type, colour and direction; LightsManager then applies
 * switches, pedals and gear whenever it is called. A lamp is a set of lights plus meshes for its
 * lit and unlit lens, and the helpers above the class methods keep the two in step. Lights that
 * are missing from a list are skipped.
 */
#include "vehicle/effects/lights.h"

#include "engine/engine.h"

namespace boleia {
namespace {

// Share of the high beam's intensity and of its range.
constexpr float kLowBeam = 0.5f;
// An intensity, not a share of the peak: with a peak of 1 the lens looks lit for 60% of each
// cycle.
constexpr float kBlinkerLitFrom = 0.4f;

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowLenses(const LampSet& lamps, bool lit) {
  for (const Ref<Object>& lens : lamps.meshesLightOn) Show(lens, lit);
  for (const Ref<Object>& lens : lamps.meshesLightOff) Show(lens, !lit);
}

void Enable(const Lights& lights, bool on) {
  for (const Ref<Light>& light : lights) {
    if (light) light->SetEnabled(on);
  }
}

void SetIntensity(const Lights& lights, float intensity) {
  for (const Ref<Light>& light : lights) {
    if (light) light->intensity = intensity;
  }
}

void Switch(const LampSet& lamps, bool on) {
  Enable(lamps.lights, on);
  ShowLenses(lamps, on);
}

// The light fades smoothly, but a lens can only swap meshes, so it changes over at a threshold.
void Flash(const LampSet& lamps, bool on, float intensity) {
  Enable(lamps.lights, on);
  SetIntensity(lamps.lights, intensity);
  ShowLenses(lamps, on && intensity >= kBlinkerLitFrom);
}

// One set of lights serves both beams; only the lens meshes tell them apart. The unlit mesh shows
// when neither beam is on.
void ShowBeam(const MainLightClass& main, bool low, bool high) {
  Enable(main.lights, low || high);
  Show(main.meshesLightOn_low, low);
  Show(main.meshesLightOn_high, high);
  Show(main.meshesLightOff, !low && !high);
}

void SetLightsValues(const Lights& lights, LightType type, const LightLook& look) {
  for (const Ref<Light>& light : lights) {
    if (!light) continue;
    light->type = type;
    light->renderMode = look.renderMode;
    light->color = look.color;
    light->intensity = look.intensity;
    light->shadows = look.shadow ? Shadows::Soft : Shadows::None;
    light->shadowStrength = look.shadow ? 1 : 0;
    // Wakes the object only. Whether the light shines still depends on its enabled state, which
    // Enable sets.
    light->object().SetActive(true);
  }
}

// Gives the lights the rotation passed in, whatever way their own objects were turned in the
// scene.
void Aim(const Lights& lights, Quat rotation) {
  for (const Ref<Light>& light : lights) {
    if (light) light->object().SetRotation(rotation);
  }
}

bool HasLenses(const LampSet& lamps) {
  return !lamps.meshesLightOn.empty() && !lamps.meshesLightOff.empty();
}

}  // namespace

// Lamps are darkened even when lights are disabled, because LightsManager then returns at once and
// would never turn them off.
void VehicleLights::SetUp() {
  enableLightsOnStart = vehicle_._lights.enableLights;
  DisableAllLightsOnStart();
  if (!enableLightsOnStart) return;
  ReportGroups();
  SetLightValuesStart();
}

// Clears the switches along with the lamps, or the next LightsManager would light them again.
void VehicleLights::DisableAllLightsOnStart() {
  ZorvVehicleController& v = vehicle_;
  v.lowLightOn = v.highLightOn = v.headlightsOn = v.extraLightsOn = false;
  v.alertOn = v.rightBlinkersOn = v.leftBlinkersOn = false;
  v.disableBlinkers1 = v.disableBlinkers2 = false;
  v.brakeLightsIntensity = 0;

  const VehicleLightsClass& all = v._lights;
  ShowBeam(all.mainLights, false, false);
  Switch(all.brakeLights, false);
  Switch(all.reverseGearLights, false);
  Switch(all.flashingLights.rightFlashingLight, false);
  Switch(all.flashingLights.leftFlashingLight, false);
  Switch(all.headlights, false);
  Switch(all.extraLights, false);
}

// Tells the vehicle which groups are fitted. Main lights count with any light or with all three
// lens meshes. Blinkers need the same kind on both sides: lights only on the right and lenses only
// on the left don't count.
void VehicleLights::ReportGroups() {
  const VehicleLightsClass& all = vehicle_._lights;
  const MainLightClass& main = all.mainLights;
  const LampSet& right = all.flashingLights.rightFlashingLight;
  const LampSet& left = all.flashingLights.leftFlashingLight;
  vehicle_.drelm_useMainLights =
      !main.lights.empty() ||
      (main.meshesLightOff && main.meshesLightOn_low && main.meshesLightOn_high);
  vehicle_.drelm_useHeadLights = !all.headlights.lights.empty() || HasLenses(all.headlights);
  vehicle_.drelm_useExtraLights = !all.extraLights.lights.empty() && HasLenses(all.extraLights);
  vehicle_.drelm_useWarningOrFlashingLights =
      (!right.lights.empty() && !left.lights.empty()) || (HasLenses(right) && HasLenses(left));
}

void VehicleLights::SetLightValuesStart() {
  const VehicleLightsClass& all = vehicle_._lights;
  const FlashingLightClass& flashing = all.flashingLights;
  for (const Ref<Light>& light : all.mainLights.lights) {
    // A missing light is stored as 0 to keep the ranges in line with the list of lights.
    headlightsRange.push_back(light ? light->range : 0);
  }
  SetLightsValues(all.brakeLights.lights, LightType::Point, all.brakeLights);
  SetLightsValues(all.reverseGearLights.lights, LightType::Point, all.reverseGearLights);
  SetLightsValues(all.mainLights.lights, LightType::Spot, all.mainLights);
  SetLightsValues(flashing.rightFlashingLight.lights, LightType::Point, flashing);
  SetLightsValues(flashing.leftFlashingLight.lights, LightType::Point, flashing);
  SetLightsValues(all.extraLights.lights, all.extraLights.lightType, all.extraLights);
  SetLightsValues(all.headlights.lights, LightType::Spot, all.headlights);
  Aim(all.mainLights.lights, Root().Rotation());
  Aim(all.headlights.lights, Root().Rotation());
  // Has to follow DisableAllLightsOnStart, which turned them off. From here on brake lights stay
  // enabled and go dark by an intensity of 0.
  Enable(all.brakeLights.lights, true);
}

void VehicleLights::LightsManager() {
  if (!enableLightsOnStart) return;
  const VehicleLightsClass& all = vehicle_._lights;
  // Without a driver, main lights and headlights keep their last state, while reverse lights go
  // out. Blinkers and extra lights work either way.
  if (vehicle_.Driven()) {
    ShowMainLights();
    Switch(all.headlights, vehicle_.headlightsOn);
  }
  Switch(all.reverseGearLights,
         vehicle_.Driven() && vehicle_.currentGear == ZorvVehicleController::kReverse);

  // The two add up, so the lamps can glow without the pedal and grow brighter with it: 0.3 and a
  // full pedal make 1.3.
  const float brakeLightIntensityParameter = Braking() + vehicle_.brakeLightsIntensity;
  SetIntensity(all.brakeLights.lights, brakeLightIntensityParameter);
  ShowLenses(all.brakeLights, brakeLightIntensityParameter > 0);

  const FlashingLightClass& flashing = all.flashingLights;
  // Both sides share one pulse, so they flash together when both are on.
  const float intensityFlashingL = Pulse(flashing.intensity, flashing.speed);
  Flash(flashing.rightFlashingLight, vehicle_.rightBlinkersOn, intensityFlashingL);
  Flash(flashing.leftFlashingLight, vehicle_.leftBlinkersOn, intensityFlashingL);

  const ExtraLightsClass& extra = all.extraLights;
  const bool siren = extra.lightEffect == ExtraLightsClass::TipoLuz::Siren;
  const float intensitySirenL = siren ? Pulse(extra.intensity, extra.speed) : 1;
  SetIntensity(extra.lights, intensitySirenL);
  // Unlike the blinkers' lenses, these follow the switch alone and don't go dark between pulses.
  Switch(extra, vehicle_.extraLightsOn);
}

void VehicleLights::ShowMainLights() const {
  // With both switches on, the beam shown last stays as it is.
  if (vehicle_.lowLightOn && vehicle_.highLightOn) return;
  const MainLightClass& main = vehicle_._lights.mainLights;
  ShowBeam(main, vehicle_.lowLightOn, vehicle_.highLightOn);
  const float share = vehicle_.lowLightOn ? kLowBeam : 1;
  SetIntensity(main.lights, main.intensity * share);
  for (size_t i = 0; i < headlightsRange.size(); ++i) {
    // Worked out from the saved range, since halving the light's present range would shrink it
    // again on every call. A high beam reaching 60 gives a low beam of 30.
    if (Light* light = main.lights.at(i).Get()) light->range = headlightsRange[i] * share;
  }
}

// Returns 0 to 1. With isBraking set in first gear, a verticalInput of -0.7 gives 0.7; with
// automatic gears and a gear below 1, it takes +0.7 to give the same. Input of the other sign is
// clamped to 0.
float VehicleLights::Braking() const {
  if (!vehicle_.Driven()) return 0;
  const float pedal = vehicle_.brakingAuto ? -1 : vehicle_.isBraking ? vehicle_.verticalInput : 0;
  // Backing with automatic gears, the throttle is the brake.
  const bool swapped = vehicle_.automaticGears && vehicle_.currentGear < 1;
  return Clamp01(swapped ? pedal : -pedal);
}

// One cycle lasts 2 * peak / speed seconds, so a higher peak also blinks more slowly. With peak 2
// and speed 4 it takes 1 s: phases 1, 2 and 3 give 1, 2 and 1.
float VehicleLights::Pulse(float peak, float speed) const {
  // A peak of 0 would make fmod divide by 0 and return NaN.
  if (peak <= 0) return 0;
  // Stays in double until the remainder is taken, as a float would lose the small steps once the
  // clock has run for long.
  const double phase = std::fmod(vehicle_.engine().time.now * speed, 2.0 * peak);
  return peak - std::abs(static_cast<float>(phase) - peak);
}

}  // namespace boleia
