// Gates at the firms, and what may be met along the way.
#include "art/road/craft.h"
#include "art/road/fixtures.h"
#include "art/road/person.h"
#include "art/scenery/equipment.h"
#include "art/sounds/road_noises.h"
#include "road/ambient.h"
#include "road/ambient_zones.h"
#include "road/gates.h"
#include "road/people.h"
#include "scenes/road/setting.h"

namespace boleia::road {
namespace {

using namespace scenery;

constexpr float kGateHalf = Site::kGateWidth / 2 + 1;

// None of the gates is solid, so that none can shut on a trailer.
Object& AddGateZone(Setting& s, const Site& site, float reach) {
  return AddTrigger(s.Add("Portaria" + site.id, site.entrance), {50, 6, 2 * reach});
}

// Its boom turns about the world's z axis, so it suits only an entrance to the north or south.
void AddBoom(Setting& s, const Site& site) {
  Cancelas& barrier = AddGateZone(s, site, 30).Add<Cancelas>();
  Object& post =
      s.Show(s.Add("Cancela", {site.entrance.position + kRight * kGateHalf}), MakeBoomPost());
  barrier.CancelaMap =
      s.Show(post.AddChild("CancelaMap", kUp * kBoomHeight), MakeBoom(kGateHalf + 1));
  barrier.ValorRotacionaAbre = -85;
}

// A leaf across the entrance, and the place beside it to which it slides.
std::pair<Object&, Object&> AddLeaf(Setting& s, Object& zone, float side, Color color) {
  const Quat facing = Euler(0, side > 0 ? 0 : 180, 0);
  return {s.Show(zone.AddChild("Portao", kForward * 0.6f, facing),
                 MakeGateLeaf({kGateHalf, 2.3f}, color)),
          zone.AddChild("PortaoAberto", {side * kGateHalf, 0, 0.6f})};
}

void AddSlidingGate(Setting& s, const Site& site) {
  Object& zone = AddGateZone(s, site, 32);
  for (float side : {-1.0f, 1.0f}) {
    PortaAuto& door = zone.Add<PortaAuto>();
    const auto [leaf, open] = AddLeaf(s, zone, side, kSignalBlue);
    door.porta1 = leaf;
    door.posAberto1 = open;
  }
}

// Two leaves that swing into the lot, once, and stay open.
void AddGarageGate(Setting& s, const Site& site) {
  constexpr float kSwingSeconds = 3;
  Object& zone = AddGateZone(s, site, 60);
  for (float side : {-1.0f, 1.0f}) {
    Object& hinge = zone.AddChild("Dobradica", {side * kGateHalf, 0, 0.6f});
    AbreGaragem& door = zone.Add<AbreGaragem>();
    door.Portao = s.Show(hinge.AddChild("Portao", {}, Euler(0, side > 0 ? 180 : 0, 0)),
                         MakeGateLeaf({kGateHalf, 2.3f}, kSignalGreen));
    Animator& swing = hinge.Add<Animator>();
    swing.clip = {kSwingSeconds, false, {{hinge, {{0}, {kSwingSeconds, {0, -side * 90, 0}}}}}};
    swing.SetEnabled(false);
    door.AbrePortao = swing;
  }
}

// Cones round a stretch of the verge, drawn as one mesh. Returns its middle.
template <class Chance>
Object& AddConedOff(Setting& s, const char* name, const Road& road, int chance) {
  Object& scene = s.scene.Add(name);
  scene.Add<Chance>().chanceDeAparecerEm100 = chance;
  Object& cones = s.Show(scene.AddChild("Cones"), {});
  cones.Add<MeshCombine>();
  const float middle = road.centre.Length() / 2, edge = road.profile.HalfWidth();
  for (float z = -15; z <= 9; z += 4) {
    s.Show(cones.AddChild("Cone", road.centre.PoseAt(middle + z, edge - 0.5f).position),
           MakeCone());
  }
  const Pose verge = road.centre.PoseAt(middle, edge + 1.3f);
  return scene.AddChild("Local", verge.position - kUp * 0.1f, verge.rotation);
}

MeshData Flattened(Draft& d) { return d.body.Add(d.trim.mesh).Add(d.fine.mesh).Take(); }

void AddAccident(Setting& s, const Road& road) {
  Object& spot =
      AddConedOff<Acidente>(s, "Acidente", road, s.tuning["chance"].Get<int>("accident"));
  Draft car;
  ParkedCar(car, kSignalRed);
  s.Show(spot.AddChild("Carro", {1.6f, 0.85f, 0}, Euler(0, 15, 88)), Flattened(car));
  s.Show(spot.AddChild("Motorista", {-0.6f, 0, -5}, Euler(0, 200, 0)), MakeWavingPerson(2));
}

void AddRoadworks(Setting& s, const Road& road) {
  Object& spot =
      AddConedOff<RandomTest>(s, "ObrasNaPista", road, s.tuning["chance"].Get<int>("roadworks"));
  Draft works;
  Tractor(works, kSignalYellow);
  s.Show(spot.AddChild("Trator", kRight * 0.5f), Flattened(works));
  s.Show(spot.AddChild("Operario", {-0.6f, 0, -8}, Euler(0, 180, 0)), MakeWavingPerson(20));
}

// It goes from `from` along that pose's z for `run` metres, where it meets the returned trigger.
Object& AddRoamer(Setting& s, Object& roamer, MeshData mesh, float run, float speed) {
  s.Show(AddTrigger(roamer, Vec3(1)), std::move(mesh), kBuildingReach);
  const auto ahead = [&](float metres) { return roamer.WorldPose() * Offset(kForward * metres); };
  SendTowards(roamer, s.Add("Rumo", ahead(run + 10)), speed);
  return AddTrigger(s.Add("Fim", ahead(run)), {30, 3, 4}, -kUp);
}

// Downstream of the ferry, and high over it where nothing else can be caught and sent off.
void AddRiverLife(Setting& s) {
  const Vec3 middle = Raised(
      Flat(s.map.ferryBerths[0].position + s.map.ferryBerths[1].position) / 2.0f, kWaterLevel);
  Object& boat = s.Add("Barco", Offset(middle - kForward * 45.0f, 176));
  boat.Add<ResetPrefab>();
  AddRoamer(s, boat, MakeFishingBoat(), 600, 3).tag = "End";

  const Pose start = Offset(middle + Vec3(0, 32, 500), 180);
  Object& flock = s.Add("Garcas", start);
  Object& horizon = AddRoamer(s, flock, MakeEgrets(), 1000, 11);
  horizon.Add<AudioSource>().minDistance = 40;
  Teleporte& teleporter = horizon.Add<Teleporte>();
  teleporter.audioTeleporte = sounds::BirdCall();
  for (float x : {-40.0f, 40.0f})
    teleporter.destinos.push_back(s.Add("Ninhal", start * Offset(kRight * x)));
}

}  // namespace

void AddGates(Setting& s) {
  for (const Site& site : s.map.sites) {
    const bool facesZ = std::abs((site.entrance.rotation * kForward).z) > 0.99f;
    if (site.kind == SiteKind::Garage) AddGarageGate(s, site);
    if (site.kind == SiteKind::Factory) AddSlidingGate(s, site);
    if (facesZ && (site.kind == SiteKind::Port || site.kind == SiteKind::Depot)) AddBoom(s, site);
  }
}

void AddProps(Setting& s) {
  constexpr float kLongRoad = 450;
  int count = 0;
  for (const Road& road : s.map.roads) {
    const float length = road.centre.Length();
    if (road.kind != RoadKind::Country || length < kLongRoad || road.BridgeAt(length / 2)) continue;
    const Vec3 verge = road.centre.PoseAt(length / 2, road.profile.HalfWidth() + 4).position;
    if (std::abs(s.map.Height(Flat(verge)) - verge.y) > 0.6f) continue;
    ++count % 2 ? AddAccident(s, road) : AddRoadworks(s, road);
  }
  AddRiverLife(s);
}

}  // namespace boleia::road
