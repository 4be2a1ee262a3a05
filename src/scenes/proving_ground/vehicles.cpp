#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "engine/render/mesh_renderer.h"
#include "road/spawners.h"
#include "scenes/controls/controls.h"
#include "scenes/proving_ground/grounds.h"
#include "scenes/proving_ground/layout.h"
#include "scenes/vehicles/extras.h"
#include "vehicle/ai/follow_target.h"
#include "vehicle/effects/demo_panel.h"
#include "vehicle/vehicle_controller.h"

namespace boleia::proving_ground {
namespace {

constexpr int kRoutePoints = 96;
// A little slower than its follower can go, which then keeps a few metres behind.
constexpr float kTargetSpeed = 9.25f;  // m/s
constexpr float kTargetLead = 20;      // m ahead of the follower, at the start
// The target comes down from the sky while the follower starts up.
constexpr float kTargetDrop = 60;  // m

Object& AddMovingTarget(Scene& scene) {
  Object& target = scene.Add("MovingTarget", CircuitPoint(kTargetLead) + kUp * kTargetDrop);
  auto& route = target.Add<SimpleRuteExample>();
  route.moveSpeed = kTargetSpeed;
  for (int i = 0; i < kRoutePoints; ++i) {
    route.positions.push_back(CircuitPoint(kTargetLead + i * kCircuitLength / kRoutePoints));
  }
  MeshBuilder arrow;
  arrow.Paint(palette::kAmber).Faceted().Cone({0, 4, 0}, {0, 5.2f, 0}, 0, 0.6f, 6);
  target.Add<MeshRenderer>(MakeMesh(arrow.Take()), MakeMaterial());
  return target;
}

// On a mast where the link road meets the circuit.
void AddTracksideCamera(Scene& scene, Object& subject) {
  constexpr Vec3 kTop{0, 5, 0};
  MeshBuilder mast, camera;
  mast.Paint(palette::kSteel).Cone({}, kTop, 0.14f, 0.08f, 6);
  camera.Paint(palette::kAmber).Box({}, {0.45f, 0.45f, 0.9f});
  camera.Paint(kBlack).Cone({0, 0, 0.45f}, {0, 0, 0.8f}, 0.14f, 0.22f, 8);
  Object& foot = scene.Add("TracksideCamera", {kCircuitLink.max.x + 5, 0, kCircuitLink.min.y + 16});
  foot.Add<MeshRenderer>(MakeMesh(mast.Take()), MakeMaterial());
  Object& head = foot.AddChild("Head", kTop);
  head.Add<MeshRenderer>(MakeMesh(camera.Take()), MakeMaterial());
  head.Add<SimpleLookAt>().target = subject;
}

void AddLapper(Scene& scene) {
  const Pose start{CircuitPoint(0), LookRotation(CircuitPoint(1) - CircuitPoint(0))};
  const Vehicle lapper = AddVehicle(scene, "bonneted", "Lapper", start);
  lapper.controller->_AISettings._enableTheUseOfAI = true;
  lapper.root->Add<ZorvAIFollowTargetExample>()._target = AddMovingTarget(scene);
  AddTracksideCamera(scene, *lapper.root);
}

// There is no fuel station here, and the driving scenes' saved fuel must be left alone.
void GiveFreeFuel(ZorvVehicleController& vehicle) {
  vehicle.NomeParaSalvar += "_Pista";
  vehicle._fuel.infinityFuel = true;
}

Template VehicleTemplate(const char* kind, const char* name) {
  return [kind, name](Scene& scene) -> Object& {
    const Vehicle vehicle = AddVehicle(scene, kind, name);
    GiveFreeFuel(*vehicle.controller);
    return *vehicle.root;
  };
}

// A van that is there from the first frame, and a pickup that comes when it is called.
void AddSpawners(Scene& scene) {
  Object& marker = scene.Add(Spawn::kMarker, {14, 0, -22}, Euler(0, -20, 0));
  marker.Add<Spawn>().Caminhao = VehicleTemplate("pickup", "Pickup");
  Instanciador& maker = scene.Add("Instanciador").Add<Instanciador>();
  maker.Caminhao = VehicleTemplate("van", "Van");
  maker.PosicaoParaInstanciar = {20, 0, -20};
  maker.RotacaoEmY = -20;
}

}  // namespace

void AddVehicles(Scene& scene) {
  const Vehicle rigid = AddVehicle(scene, "rigid", "Rigid", {{0, 0, -30}});
  AddSpringMeshes(rigid);
  AddLiveMirrors(rigid);
  AddHitchingRig(scene);
  AddVehicle(scene, "car", "Car", {{8, 0, -24}, Euler(0, -20, 0)});
  AddSpawners(scene);
  AddLapper(scene);
  AddBallastedRig(scene);
  AddVehicleSwitcher(AddDrivingControls(scene, "Rigid"));
  for (ZorvVehicleController* vehicle : scene.FindAll<ZorvVehicleController>())
    GiveFreeFuel(*vehicle);
}

}  // namespace boleia::proving_ground
