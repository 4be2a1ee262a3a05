/*
 * Builds the weather of a driving scene: lights, probes, loops, fog, glow, rain and wet surfaces
 * are made once and handed to a single Weather component. The parts for rain and night start
 * hidden or disabled, while those for a dry day start on. Handlers added to the component's
 * `changed` event then take each new Mode and refit the sky, the strength of the rain probe and
 * the truck's own lamps. Order matters: the handlers bind to objects that must exist already, and
 * the settings must all be read before they are checked for leftovers.
 */
#include "scenes/weather/weather.h"

#include "art/kit/mesh_builder.h"
#include "art/sounds/ambience.h"
#include "cab/weather.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "road/world_look.h"
#include "scenes/weather/wet.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

using namespace weather;

Object& AddHidden(Object& parent, const char* name) {
  Object& child = parent.AddChild(name);
  child.SetActive(false);
  return child;
}

// `name` serves twice, as the child's name and as the table in weather.toml that holds its colour
// and intensity, so the two have to be renamed together. The light itself is disabled and its
// object left active.
Light& AddSkyLight(Object& root, const char* name, const Data& data, Quat rotation) {
  Light& light = root.AddChild(name, {}, rotation).Add<Light>(LightType::Directional);
  light.color = data[name].Get<Color>("color");
  light.intensity = data[name].Get<float>("intensity");
  light.SetEnabled(false);
  return light;
}

Object& AddProbe(Object& root, const char* name, const Data& data) {
  Object& object = AddHidden(root, name);
  ReflectionProbe& probe = object.Add<ReflectionProbe>();
  data[name].Read("zenith", probe.zenith);
  data[name].Read("horizon", probe.horizon);
  data[name].Read("ground", probe.ground);
  return object;
}

// Leaves playOnEnable alone, so the caller decides whether the loop starts by itself. With
// spatialBlend at 0 it sounds the same wherever the camera is.
AudioSource& AddLoop(Object& parent, const char* name, Clip clip) {
  AudioSource& sound = parent.AddChild(name).Add<AudioSource>();
  sound.clip = std::move(clip);
  sound.loop = true;
  sound.spatialBlend = 0;
  return sound;
}

void AddAir(Weather& weather, const Data& data) {
  Object& root = weather.object();
  weather.LDia = AddSun(root.scene());
  weather.LChuva = AddSkyLight(root, "LChuva", data, Euler(60, 55, 0));
  weather.LNoite = AddSkyLight(root, "LNoite", data, Euler(24, 160, 0));
  weather.LuzExterna = AddSkyLight(root, "LuzExterna", data, Euler(90, 0, 0));
  weather.ReflectionProbeDIA = AddProbe(root, "ReflectionProbeDIA", data);
  // AddProbe hides every probe it makes. The scene opens by day, so this one is switched back on.
  weather.ReflectionProbeDIA->SetActive(true);
  weather.ReflectionProbeChuva = AddProbe(root, "ReflectionProbeChuva", data);
  weather.ReflectionProbeNOITE = AddProbe(root, "ReflectionProbeNOITE", data);
  weather.SomDia = AddLoop(root, "SomDia", sounds::Birdsong());
  weather.SomDia->playOnEnable = true;
  weather.SomNoite = AddLoop(root, "SomNoite", sounds::Crickets());
  data.Read("DiaFog", weather.DiaFog);
  data.Read("ChuvaFog", weather.ChuvaFog);
  data.Read("NoiteFog", weather.NoiteFog);
}

// A rainy night is the night sky with full cloud and no moon, not the overcast sky, which belongs
// to rain by day.
Sky SkyFor(Weather::Mode mode) {
  if (!mode.night) return mode.rain ? Sky::Overcast() : Sky::Day();
  Sky sky = Sky::Night();
  if (mode.rain) {
    sky.cloudCover = 1;
    sky.moon = 0;
  }
  return sky;
}

// Call after AddAir, since ReflectionProbeChuva is dereferenced here.
void FollowWithTheSky(Weather& weather, float nightReflection) {
  weather.changed.Add([sky = Ref(weather.object().Add<ChangeSkybox>()),
                       probe = Ref(weather.ReflectionProbeChuva->Require<ReflectionProbe>()),
                       nightReflection](Weather::Mode mode) {
    // Assigned before the call, because TrocaSkybox takes no argument and has to find the new sky
    // in place.
    sky->skybox = SkyFor(mode);
    sky->TrocaSkybox();
    probe->intensity = mode.night ? nightReflection : 1;
  });
}

// On the road ahead of the bumper, brightest near it.
MeshData PoolOfLight(float front) {
  // Five rows of four points, widening with distance: 1.6 m to each side at the bumper and 1.6 +
  // 0.17 * 20 = 5 m at the far end. They lie 0.1 above the ground.
  std::vector<Path> rows;
  for (const float ahead : {0.0f, 2.0f, 6.0f, 12.0f, 20.0f}) {
    const float half = 1.6f + 0.17f * ahead, z = front + ahead;
    rows.push_back({{-half, 0.1f, z}, {-half / 2, 0.1f, z}, {half / 2, 0.1f, z}, {half, 0.1f, z}});
  }
  MeshBuilder m;
  m.Surface(rows).Edit([&](Vertex& vertex) {
    const float ahead = vertex.position.z - front;
    // Picks out the two middle points of each row but the first. Two metres ahead the limit is
    // 1.44, between the points at 0.97 and 1.94; at twenty it is 3.6, between 2.5 and 5. If the
    // row spacing above changes, this limit must still fall between them, or the edges stop being
    // clear.
    const bool inner = std::abs(vertex.position.x) < 1.2f + 0.12f * ahead && ahead > 1;
    // Alpha is 0.234 at 2 m, 0.104 at 12 m and 0 at 20 m. With clear sides and a clear first row,
    // the pool has no hard edge anywhere.
    vertex.color = kWhite.WithAlpha(inner ? 0.26f * (1 - ahead / 20) : 0);
  });
  return m.Take();
}

void AddHeadlampGlow(Weather& weather, const Vehicle& truck, const Data& data) {
  const VehicleModel& model = *truck.body.model;
  data.Read("Desligado", weather.Desligado);
  data.Read("Ligado", weather.Ligado);
  Object& lights = AddHidden(*truck.root, "LuzesNoite");
  weather.LuzesNoite = lights;
  weather.FarolChao = MakeMaterial({.shader = Shader::Additive, .depthOffset = 4});
  lights.Add<MeshRenderer>(MakeMesh(PoolOfLight(model.bounds.max.z)), weather.FarolChao);
  weather.FarolVeiculo = MakeMaterial({.shader = Shader::Additive, .depthOffset = 1});
  lights.Add<MeshRenderer>(MakeMesh(model.Lamps(Lamp::Head).lenses), weather.FarolVeiculo);
  // Nobody should be left in the dark, looking for the switch.
  weather.changed.Add([vehicle = Ref(truck.controller)](Weather::Mode mode) {
    // One step of the light switch, and just when neither beam is on, so a driver's own choice
    // stands. Nothing here turns the lamps off again when day returns.
    if (mode.night && !vehicle->lowLightOn && !vehicle->highLightOn) vehicle->CycleMainLights();
  });
}

// The sea and the river are one surface.
std::shared_ptr<Material> WaterOf(Scene& scene) {
  // Takes the first material found with the water shader, passing over renderers that have none.
  // The pointer is shared with the renderer, so a change made through it shows on the water.
  for (const MeshRenderer* renderer : scene.FindAll<MeshRenderer>()) {
    if (renderer->material && renderer->material->shader == Shader::Water)
      return renderer->material;
  }
  throw SceneError("the weather needs the world's water");
}

}  // namespace

WeatherRig AddWeather(Scene& scene, const Vehicle& truck) {
  const Data data = scene.engine().LoadData("weather.toml");
  Object& root = scene.Add("Weather");
  Weather& weather = root.Add<Weather>();
  AddAir(weather, data);
  FollowWithTheSky(weather, data.Get<float>("nightReflection"));
  AddHeadlampGlow(weather, truck, data);
  weather.Agua = weather.AguaAmarelada = WaterOf(scene);
  // Must follow the last read of weather.toml, or a setting read later would count as unread.
  data.RejectUnread();

  // These two parents stay active while the weather's own objects beneath them are switched.
  // Hiding a parent to go indoors therefore leaves the weather's state as it was. PistaMolhada
  // hangs here too, so the roads lose their shine along with the rain.
  Object &outside = root.AddChild("RainOutside"), &onTruck = truck.root->AddChild("RainOnTruck");
  weather.Chuva = AddHidden(outside, "Chuva");
  AddRainfall(*weather.Chuva);
  weather.PistaSeca = root.AddChild("PistaSeca");
  weather.PistaMolhada = AddHidden(outside, "PistaMolhada");
  WetRoadsWhileActive(*weather.PistaMolhada);
  weather.VidroMolhado = AddHidden(onTruck, "VidroMolhado");
  weather.ParticulaAgua = AddHidden(onTruck, "ParticulaAgua");

  const VehicleModel& model = *truck.body.model;
  // Two panes cover the same windscreen: this one with 9 drops to a tile, which the wipers leave,
  // and the dense one below with 90, which they clear.
  AddDrops(*weather.VidroMolhado, "Respingos", model, 9);
  // The values follow the order of WeatherRig's members. The wiper loop hangs from the truck
  // itself, not from onTruck, and has no playOnEnable, so it waits to be started.
  return {&weather,
          &outside,
          &onTruck,
          &AddDrops(*weather.VidroMolhado, "VidroSecoLimpador", model, 90),
          &AddSpray(*weather.ParticulaAgua, model),
          &AddLoop(*truck.root, "SomLimpadores", sounds::Wipers(kWiperSeconds))};
}

}  // namespace boleia
