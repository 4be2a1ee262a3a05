// Each group of lamps has one light, between its lenses: a surface takes only a few lights, and
// two beams side by side would look like one anyway.
#include <numeric>

#include "engine/render/lamp_glow.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/vehicles/effects.h"
#include "vehicle/effects/fittings.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

constexpr Color kBeamGlow = Color::Hex(0xFFF1D0), kRedGlow = Color::Hex(0xFF2A18),
                kAmberGlow = Color::Hex(0xFFA018), kCoolGlow = Color::Hex(0xD6E8FF);
constexpr float kTruckWidth = 2.5f;  // m
constexpr float kStandOff = 0.6f;    // m: a light flush with a panel would not light it
// Of the brake lights' intensity: the tail lamps alone give half of 1.
constexpr float kFullBrakeLight = 1;
constexpr float kLostInSunshine = 0.8f;

// How a group of lamps looks when lit.
struct Glow {
  Color color;
  float size;    // m across the halo, on a truck
  float facing;  // 1 seen from ahead, -1 from behind, 0 from all round
};

// The mean of the points. The list must not be empty, as its size is the divisor.
Vec3 Middle(const std::vector<Vec3>& points) {
  return std::accumulate(points.begin(), points.end(), Vec3(0)) / static_cast<float>(points.size());
}

// Makes the three things that a group of lamps consists of: a light, lit lenses and the unlit ones
// that the body already has. Lights start disabled and lit lenses inactive. It keeps a reference
// to the vehicle's body, so it must not outlive the vehicle.
class LampFitter {
 public:
  explicit LampFitter(const Vehicle& vehicle)
      : body_(vehicle.body), root_(vehicle.body.root->AddChild("Lights")) {}

  const std::vector<Vec3>& PlacesOf(Lamp lamp) const { return body_.model->Lamps(lamp).positions; }
  Object& Unlit(Lamp lamp) const { return *body_.lamps[static_cast<size_t>(lamp)]; }

  Light& AddLight(std::string name, Vec3 position) const {
    auto& light = root_.AddChild(std::move(name), position).Add<Light>();
    light.lostInSunshine = kLostInSunshine;
    light.SetEnabled(false);
    return light;
  }

  // It shares the unlit lenses' mesh, and so their dents.
  Object& AddLit(std::string name, Lamp lamp, const Glow& glow) const {
    Object& lit = root_.AddChild(std::move(name));
    lit.SetActive(false);
    // The lit lenses lie exactly on the unlit ones. The depth offset keeps the two surfaces from
    // flickering through each other.
    lit.Add<MeshRenderer>(Unlit(lamp).Require<MeshRenderer>().mesh(),
                          MakeMaterial({.emission = glow.color, .depthOffset = 1}));
    std::vector<Vec3> points = PlacesOf(lamp);
    // The halo sits amid the lenses, turned round for lamps seen from behind. A model without such
    // lamps gets it at the origin, with no points, as Middle cannot take an empty list.
    const Pose pose{points.empty() ? Vec3(0) : Middle(points),
                    Euler(0, glow.facing < 0 ? 180 : 0, 0)};
    // Into the halo's own space. For rear lenses at x = -0.8 and 0.8, the half turn swaps the
    // signs.
    for (Vec3& point : points) point = pose.Inverted() * point;
    // The size suits a vehicle kTruckWidth wide and shrinks with a narrower one: 1.2 becomes 0.96
    // on a body 2 m wide.
    lit.AddChild("Halo", pose.position, pose.rotation)
        .Add<LampGlow>(glow.color, glow.size * body_.model->bounds.Extent().x / kTruckWidth, points)
        .directional = glow.facing != 0;
    return lit;
  }

  // Fills a set with one of each: the light at `at`, the lit lenses and the unlit. The braces go
  // by the order of LampSet's members.
  void Fit(LampSet& set, const std::string& name, Lamp lamp, const Glow& glow, Vec3 at) const {
    set = {{AddLight(name + "Light", at)}, {AddLit(name + "On", lamp, glow)}, {Unlit(lamp)}};
  }

 private:
  const VehicleBody& body_;
  Object& root_;
};

// Ties the lit lenses and their halo to the set's light. Fit must have filled the set, since the
// first light and first lit mesh are taken unchecked.
void FollowLight(const LampSet& set, float fullIntensity) {
  Object& lit = *set.meshesLightOn.front();
  auto& follower = lit.Add<LitLens>();
  follower.light = set.lights.front();
  follower.fullIntensity = fullIntensity;
  follower.lens = lit.Require<MeshRenderer>();
  follower.halo = lit.GetInChildren<LampGlow>();
}

void FitLamps(const Vehicle& vehicle) {
  const LampFitter fitter(vehicle);
  const VehicleModel& model = *vehicle.body.model;
  VehicleLightsClass& all = vehicle.controller->_lights;
  // In the middle of the front, at the height of the headlamps. The model must have at least one,
  // or Middle would divide by zero.
  const Vec3 nose{0, Middle(fitter.PlacesOf(Lamp::Head)).y, model.bounds.max.z};
  const Vec3 tail = model.mounts.tail - kForward * kStandOff;

  MainLightClass& main = all.mainLights;
  main.lights = {fitter.AddLight("MainLight", nose)};
  // Low and high beam are two lit copies of the same lenses, the high one with a halo twice as
  // wide. They share the one main light.
  main.meshesLightOn_low = fitter.AddLit("LowBeam", Lamp::Head, {kBeamGlow, 1.1f, 1});
  main.meshesLightOn_high = fitter.AddLit("HighBeam", Lamp::Head, {kBeamGlow, 2.2f, 1});
  main.meshesLightOff = fitter.Unlit(Lamp::Head);
  all.headlights.lights = {fitter.AddLight("HeadLight", nose)};
  all.headlights.meshesLightOn = {fitter.AddLit("HeadOn", Lamp::Head, {kCoolGlow, 1.5f, 1})};

  // The brake light has no lenses of its own here: it lights those of the tail lamps.
  fitter.Fit(all.brakeLights, "Brake", Lamp::Tail, {kRedGlow, 1.2f, -1}, tail);
  FollowLight(all.brakeLights, kFullBrakeLight);
  fitter.Fit(all.reverseGearLights, "Reverse", Lamp::Reverse, {kCoolGlow, 0.8f, -1}, tail);
  // Above the roof and ahead of the nose by kStandOff each, so that the light falls on the body
  // from outside.
  fitter.Fit(all.extraLights, "Extra", Lamp::Extra, {kAmberGlow.WithAlpha(0.7f), 0.6f, 0},
             {0, model.bounds.max.y + kStandOff, nose.z + kStandOff});
  // The side doubles as a sign: at -1 the light moves left of the tail by half the body's width,
  // 1.25 m for a body 2.5 m wide.
  for (const float side : {-1.0f, 1.0f}) {
    LampSet& set =
        side < 0 ? all.flashingLights.leftFlashingLight : all.flashingLights.rightFlashingLight;
    fitter.Fit(set, side < 0 ? "LeftBlinker" : "RightBlinker", BlinkerOn(side), {kAmberGlow, 1, 0},
               tail + kRight * side * model.bounds.max.x);
  }
}

void ReadLook(const Data& data, LightLook& group) {
  BOLEIA_SETTING(color);
  BOLEIA_SETTING(intensity, 0.1f, 5);
  BOLEIA_SETTING(shadow);
  if (!data.Has("renderMode")) return;
  group.renderMode =
      data["renderMode"].OneOf<LightRenderMode>({"Auto", "ForcePixel", "ForceVertex"});
}

void ReadReach(const Data& data, const Lights& lights) {
  for (const Ref<Light>& light : lights) {
    // Called `group` because BOLEIA_SETTING writes to that name. Range and angle go straight to
    // the Light, unlike the look, which goes to the controller's classes.
    Light& group = *light;
    BOLEIA_SETTING(range, 1, 300);
    BOLEIA_SETTING(spotAngle, 1, 179);
  }
}

void ReadFlashing(const Data& data, FlashingLightClass& group) {
  ReadLook(data, group);
  BOLEIA_SETTING(speed, 0.1f, 7);
  // Both sides read the same table, so left and right cannot differ in reach.
  ReadReach(data, group.rightFlashingLight.lights);
  ReadReach(data, group.leftFlashingLight.lights);
}

void ReadEffect(const Data& data, ExtraLightsClass& group) {
  BOLEIA_SETTING(speed, 0.1f, 15);
  if (data.Has("lightType")) {
    group.lightType = data["lightType"].OneOf<LightType>({"Spot", "Directional", "Point"});
  }
  if (!data.Has("lightEffect")) return;
  // The words must stay as the data spells them, and in the order of the enumerators.
  group.lightEffect = data["lightEffect"].OneOf<ExtraLightsClass::TipoLuz>({"Continnous", "Siren"});
}

void ReadLights(const Data& data, VehicleLightsClass& group) {
  BOLEIA_SETTING(enableLights);
  // Generic, because the groups are of different classes; all it needs is that each is a LightLook
  // and has `lights`.
  const auto read = [&](std::string_view key, auto& lamps) {
    if (!data.Has(key)) return;
    ReadLook(data[key], lamps);
    ReadReach(data[key], lamps.lights);
  };
  read("mainLights", group.mainLights);
  read("headlights", group.headlights);
  read("brakeLights", group.brakeLights);
  read("reverseGearLights", group.reverseGearLights);
  read("extraLights", group.extraLights);
  // The same table a second time, for the keys that the other groups lack.
  if (data.Has("extraLights")) ReadEffect(data["extraLights"], group.extraLights);
  if (data.Has("flashingLights")) ReadFlashing(data["flashingLights"], group.flashingLights);
}

}  // namespace

void AddVehicleLamps(const Vehicle& vehicle, const Tuning& tuning) {
  // Comes before the tuning is read, as ReadReach writes to the lights made here.
  FitLamps(vehicle);
  VehicleLightsClass& lights = vehicle.controller->_lights;
  for (const Data& file : tuning) {
    if (file.Has("_lights")) ReadLights(file["_lights"], lights);
  }
  // Left until the tuning is in, as it may change the intensity: 2 gives a full intensity of 1.4.
  // FitLamps can tie the brake lights at once, as their figure is a constant.
  const FlashingLightClass& flashing = lights.flashingLights;
  FollowLight(flashing.leftFlashingLight, flashing.intensity * 0.7f);
  FollowLight(flashing.rightFlashingLight, flashing.intensity * 0.7f);
}

}  // namespace boleia
