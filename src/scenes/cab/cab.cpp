/*
 * Hangs the driver's cab on a finished truck. AddCab bundles the truck, its scene, a new
 * Vehicle_Funcoes and the settings from cab.toml into one Cab, which the helpers read from and
 * whose functions they fill in. The order matters: AddViews returns the Seat that the garage and
 * the HUD need, and the settings are checked for unread entries last, once the helpers have had
 * their chance to read.
 */
#include "scenes/cab/cab.h"

#include "ads/ad_manager.h"
#include "art/sounds/chimes.h"
#include "cab/hud_modes.h"
#include "cab/semi_trailer.h"
#include "cab/weather.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "map/map.h"
#include "scenes/cab/pieces.h"
#include "scenes/hud/hud.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

using namespace cab;

// The first and last keys give no angle, so the stroke ends where it began, with the full sweep at
// half time. The animator is switched off here, so the wipers rest until something enables it.
void AddWipers(const Cab& cab, const WeatherRig& weather) {
  Animator& animator = cab.truck.body.root->AddChild("ObjLimpadores").Add<Animator>();
  animator.SetEnabled(false);
  animator.clip.length = kWiperSeconds;
  const Vec3 swept = kForward * -VehicleModel::kWiperSweep;
  for (Object* wiper : cab.truck.body.wipers) {
    animator.clip.tracks.push_back({wiper, {{0}, {kWiperSeconds / 2, swept}, {kWiperSeconds}}});
  }
  cab.functions.ObjLimpadores = animator;
  cab.functions.SomLimpadores = weather.SomLimpadores;
  cab.functions.VidroSecoLimpador = weather.VidroSecoLimpador;
}

void AddFittings(const Cab& cab) {
  Vehicle_Funcoes& functions = cab.functions;
  const VehicleBody& body = cab.truck.body;
  Light& lamp = body.root->AddChild("LuzInterna", body.model->mounts.cabLight).Add<Light>();
  lamp.color = Color::Hex(0xFFD9A0);
  lamp.range = 2.6f;
  lamp.intensity = 1.6f;
  lamp.renderMode = LightRenderMode::ForcePixel;
  lamp.SetEnabled(false);
  functions.LuzInterna = lamp;

  const VehicleSoundsClass& sounds = cab.truck.controller->_sounds;
  functions.SomFreio = AddCabSound(cab, "SomFreio", sounds.airBrakeSound, 0.15f);
  functions.SomMarcha = AddCabSound(cab, "SomMarcha", sounds.wheelImpactSound, 0.25f);
  functions.SomCliqueMouse = AddCabSound(cab, "SomCliqueMouse", MakeTick(), 0.6f);

  functions.SkinTruck = body.paint->Require<Renderer>().material;
  functions.Roda = {body.wheels.front()->Require<Renderer>().material};
  // Remembers the texture that the wheel's material has now, so it must be taken before anything
  // swaps it.
  functions.RodaLimpa = {functions.Roda[0]->texture};

  // The limiter changes the top speed, and the numbers on the dial stay where they are painted.
  cab.truck.controller->_speedometer._speedometerModel2.speedDegreesPerKmh =
      VehicleModel::kDialSweep / static_cast<float>(body.model->speedDialKmh);
}

void SetUpTow(const Cab& cab) {
  Vehicle_Funcoes& functions = cab.functions;
  functions.ManagerAds = cab.scene.Find<AdManager>();
  functions.Caminhão = cab.truck.root;
  // Where a new game begins, on the road before the garage. In the yard the tow's heading faces the
  // fence, and the way out is a lap of the yard that nothing shows.
  const Pose home = cab.scene.engine().Shared<Map>().FindStart("Garagem").pose;
  // One degree of slack either way: a start that is 0.6 off passes, and one that is 2 off stops
  // the scene from being built.
  if (std::abs(DeltaAngle(YawOf(home.rotation * kForward), Vehicle_Funcoes::kTowHeading)) > 1) {
    throw SceneError("the garage's start must face the tow's heading");
  }
  functions.Garagem = home.position;
  functions.TempoCarregamento = cab.settings["TempoCarregamento"].Within(0, 30);
  for (const SemiTrailer* trailer : cab.scene.FindAll<SemiTrailer>(Search::IncludeInactive)) {
    // Not those that stand in a yard, which would be spun where they are.
    const RigidBody* ahead = trailer->joint->connectedBody.Get();
    // Only a trailer joined directly to the truck counts. One hitched behind another trailer has
    // that trailer as its connected body and is left out, as is one joined to nothing.
    if (ahead && &ahead->object() == cab.truck.root) functions.Carreta.push_back(trailer->object());
  }
}

}  // namespace

AudioSource& cab::AddCabSound(const Cab& cab, const char* name, Clip clip, float volume) {
  AudioSource& sound = cab.truck.root->AddChild(name).Add<AudioSource>();
  sound.clip = std::move(clip);
  sound.volume = volume;
  sound.spatialBlend = 0;
  return sound;
}

void AddCab(const Vehicle& truck, const std::string& kind, const WeatherRig& weather,
            const SettingsPanel& settings) {
  Scene& scene = truck.root->scene();
  const Cab cab{truck, scene, truck.root->Add<Vehicle_Funcoes>(),
                scene.engine().LoadData("cab.toml")};
  truck.root->Add<ApllicationSet>();
  cab.functions.weather = weather.weather;
  cab.functions.InteriorAgua = weather.InteriorAgua;
  AddWipers(cab, weather);
  AddFittings(cab);
  SetUpTow(cab);
  AddHands(truck);
  const Seat seat = AddViews(cab);
  // Needs AddViews to have run, for more than the seat: the small car's doors are given the front
  // of cab.functions.cameras, which is empty until then.
  FurnishGarage(cab, seat);
  AddHud(cab, seat, kind, settings);
  cab.settings.RejectUnread();
}

}  // namespace boleia
