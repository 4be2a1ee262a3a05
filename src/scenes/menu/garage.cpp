/*
 * Builds the garage that stands behind the menu, with its light, a swaying camera, the scenery,
 * the driver and the player's truck. AddGarage runs it all: the garage and backdrop are gathered
 * in one Batcher and built together, while the trees, the figures and the truck remain objects of
 * their own. It returns the trees and the truck's hidden lamps, so that the menu can connect its
 * switches to them.
 */
#include "art/menu/garage.h"

#include "art/menu/trucker.h"
#include "art/scenery/lettering.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/lamp_glow.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/menu/pieces.h"
#include "scenes/scenery/backdrop.h"
#include "scenes/scenery/batcher.h"
#include "scenes/vehicles/body.h"
#include "scenes/vehicles/fleet.h"
#include "state/data_game.h"
#include "state/profile.h"
#include "workshop/finishes.h"

namespace boleia {
namespace {

using namespace scenery;

constexpr Vec3 kBumper{0.2f, 0, -5.4f};
constexpr Vec3 kEye{-0.6f, 1.7f, -15.5f};
constexpr Vec3 kFocus{-0.9f, 2.5f, 0};

// Drifts a little from side to side, so that the picture is never still.
class Drift : public Component {
 public:
  // The sine takes the eye up to 1.2 to either side of kEye, and at 0.25 radians a second one full
  // sway lasts about 25 seconds. Looking at kFocus again after each move keeps the truck in the
  // picture.
  void OnFrame() override {
    seconds_ += engine().time.delta;
    object().SetPosition(kEye + kRight * 1.2f * std::sin(seconds_ * 0.25f));
    object().LookAt(kFocus);
  }

 private:
  float seconds_ = 0;
};

// The last owned vehicle in the fleet's order wins: with the first and third owned, the third is
// shown. With none owned it is the first, so the fleet must not be empty. Vehicle numbers count
// from 1 and CarroFloat from 0.
const FleetVehicle& BestOwned(Engine& engine) {
  const std::vector<FleetVehicle>& fleet = LoadFleet(engine);
  const FleetVehicle* best = &fleet.front();
  for (const FleetVehicle& vehicle : fleet) {
    if (ProgressOf(engine).CarroFloat.at(vehicle.number - 1) == 1) best = &vehicle;
  }
  return *best;
}

Object& AddTruck(Scene& scene) {
  Object& truck = scene.Add("Truck", kBumper, Euler(0, 212, 0));
  const VehicleBody body = AddVehicleBody(truck, BestOwned(scene.engine()).kind);
  // The driver stands beside the truck in this scene, so the seat is left empty.
  body.driver->SetActive(false);
  const VehicleModel& model = *body.model;
  truck.Add<ShaderMENU>().Skin = {body.paint->Require<Renderer>().material};
  // Moves the truck back by as far as its model reaches forward, so that the front end and not the
  // origin stands at kBumper, however long the vehicle is.
  truck.Translate(-kForward * model.bounds.max.z);
  Object& lamps = truck.AddChild("Lamps");
  lamps.Add<LampGlow>(Color::Hex(0xFFF2CC), 1.8f, model.Lamps(Lamp::Head).positions);
  lamps.SetActive(false);
  return lamps;
}

// Both figures are built on the same spot and handed to LoadPerfil, along with a round shadow that
// serves either.
void AddDriver(Scene& scene) {
  Object& stand = scene.Add("Motorista", {-1.75f, 0, -6.6f}, Euler(0, 165, 0));
  const auto figure = [&](const char* name, Trucker who) -> Object& {
    Object& object = stand.AddChild(name);
    object.Add<MeshRenderer>(MakeMesh(MakeTrucker(who)), MakeMaterial());
    return object;
  };
  LoadPerfil& profile = stand.Add<LoadPerfil>();
  profile.PersonagemM = figure("PersonagemM", Trucker::Man);
  profile.PersonagemF = figure("PersonagemF", Trucker::Woman);

  MeshBuilder shadow;
  shadow.Lathe({{0.5f, 0.02f}, {0, 0.02f}}).Edit([](Vertex& vertex) {
    // Fades from half black in the middle to nothing at the rim, 0.5 out. The disc lies 0.02 above
    // the ground so that the two don't flicker through each other.
    vertex.color = kBlack.WithAlpha(0.5f - Length(Flat(vertex.position)));
  });
  stand.Add<MeshRenderer>(MakeMesh(shadow.Take()),
                          MakeMaterial({.shader = Shader::UnlitTransparent}));
}

// Apart from the rest of the scenery, since a setting switches their shadows.
Renderer& AddTree(Scene& scene, Plant plant, Vec3 foot) {
  MeshData mesh;
  for (const Model::Part& part : MakePlant(plant, 1).parts) {
    // The chosen parts are joined into one mesh, which leaves each tree with a single renderer to
    // switch.
    if (part.near == 0 && part.coat == Coat::Matt) mesh.Append(part.mesh.Unpacked());
  }
  return scene.Add("Arvore", foot).Add<MeshRenderer>(MakeMesh(std::move(mesh)), MakeMaterial());
}

}  // namespace

Garage AddGarage(Scene& scene) {
  AddSun(scene).object().SetRotation(Euler(30, 38, 0));
  Object& eye = scene.Add("Camera", kEye, LookRotation(kFocus - kEye));
  eye.Add<Camera>().fieldOfView = 42;
  eye.Add<AudioListener>();
  eye.Add<Drift>();

  Batcher batcher;
  batcher.Place(batcher.Keep(MakeMenuGarage(scene.engine().Shared<Lettering>())), {},
                Contact::None);
  AddPaving(scene, {-21, -21}, {21, 12});
  AddBackdrop(scene, batcher);
  // Whatever the batcher is to hold must have been placed before this.
  batcher.Build(scene);
  AddDriver(scene);
  return {
      {AddTree(scene, Plant::YellowIpe, {15, 0, 16}), AddTree(scene, Plant::PinkIpe, {-14, 0, 15}),
       AddTree(scene, Plant::RoyalPalm, {11, 0, 13}),
       AddTree(scene, Plant::Flamboyant, {-14, 0, -9})},
      &AddTruck(scene)};
}

}  // namespace boleia
