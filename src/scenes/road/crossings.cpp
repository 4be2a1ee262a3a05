// The level crossing with its train, and the ferry.
#include <fmt/format.h>

#include "art/road/craft.h"
#include "art/road/fixtures.h"
#include "art/road/surfaces.h"
#include "art/scenery/signage.h"
#include "art/sounds/road_noises.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lamp_glow.h"
#include "engine/render/texture.h"
#include "road/ambient.h"
#include "road/ferry.h"
#include "road/railway.h"
#include "scenes/road/setting.h"
#include "traffic/traffic_stop.h"

namespace boleia::road {
namespace {

using namespace scenery;

constexpr float kBoomSetBack = 8;  // m from the rails
constexpr float kCarPitch = kWagonSize.z + 0.4f;

// From the east tunnel to the west one, and straight on into both hills.
Pose OnTrack(const Course& railway, float along) {
  // `along` runs against the course, so it is turned round first. Beyond either end the place is
  // held at that end and the rest added in a straight line: on 1000 m of track, 1010 gives from =
  // -10, within = 0 and a step of 10 m back past the course's start.
  const float from = railway.Length() - along, within = Clamp(from, 0, railway.Length());
  return railway.PoseAt(within) * Offset(kForward * (from - within), 180);
}

Train& AddTrain(Setting& s) {
  const Course& railway = s.map.railway;
  Object& root = s.scene.Add("Trem");
  Train& train = root.Add<Train>();
  // Holds the railway by reference, so the map must outlive the train.
  train.track = [&railway](float along) { return OnTrack(railway, along); };
  train.carLength = kCarPitch;
  train.speed = s.tuning["train"].Get<float>("speed");
  // Measured the way the train runs, to match OnTrack, and so counted from the far end of the
  // course.
  train.crossingAt =
      railway.Length() - railway.NearestTo(Flat(s.map.levelCrossing.pose.position)).along;
  train.roadWidth = 2 * s.map.roads[s.map.levelCrossing.road].profile.HalfWidth() + 4;
  const Clip rumble = sounds::TrainRumble();
  const int wagons = s.tuning["train"].Get<int>("wagons");
  // Car 0 is the locomotive, so there is one car more than `wagons`. With 12 wagons the rumble
  // sounds from cars 0, 6 and 12.
  for (int i = 0; i <= wagons; ++i) {
    Object& car =
        s.Show(root.AddChild("Vagao"), i == 0 ? MakeLocomotive() : MakeWagon(i), kBuildingReach);
    car.Add<RigidBody>().isKinematic = true;
    AddSolid(car, kWagonSize, kUp * 0.4f);
    if (i % 6 == 0) AddLoop(car, rumble, 25);
    train.cars.push_back(car);
  }
  // The last car alone is given this tag, so a trigger that looks for it finds it when the rest of
  // the train has gone by.
  train.cars.back()->tag = "Trem";
  train.cars[0]->Add<LampGlow>(Color::Hex(0xFFF4D6), 3, std::vector<Vec3>{{0, 2.55f, 6.8f}});
  train.horn = AddSound(*train.cars[0], sounds::TrainHorn(), 70);
  root.SetActive(false);

  Object& end = s.Add("FimDaLinha", OnTrack(railway, railway.Length() + 2 * kCarPitch));
  AddTrigger(end, Vec3(4)).Add<SystemTrem_Desactive>().TremDesativa = root;
  return train;
}

// One direction's boom, which closes only the way in, so that nobody is shut on the rails.
void AddApproach(Setting& s, LevelCrossing& crossing, const Pose& centre, float half) {
  // The post stands 0.6 m off the road and the boom is half + 0.4 long, so with a half width of
  // 3.5 m it runs from 4.1 to 0.2 and leaves the other half open.
  const Pose post = centre * Offset({half + 0.6f, 0, -kBoomSetBack});
  crossing.booms.push_back(s.Show(
      s.Show(s.Add("CancelaTrem", post), MakeBoomPost()).AddChild("Haste", kUp * kBoomHeight),
      MakeBoom(half + 0.4f)));
  const Pose signal = post * Offset({1.2f, 0, -1});
  s.Stand(MakeCrossingSignal(s.lettering), signal);
  // A signal puts one lamp in either flash group, so a group lights the same side of both signals.
  for (int side : {0, 1}) {
    const Vec3 lamp = signal * (kCrossingLamp * Vec3(side ? 1 : -1, 1, 1.6f));
    crossing.flashes[side]->AddChild("Luz", lamp).Add<LampGlow>(Color::Hex(0xFF2A1A), 2);
  }
  // A child of the warning, so the stop line and its barrier are there only while the warning is
  // on.
  Object& line = crossing.warning->AddChild("Parada");
  line.SetPose(centre * Offset({half / 2, 0, -kBoomSetBack - 1}));
  line.Add<TrafficStop>().width = half;
  AddSolid(line, {half, 1, 0.2f}, {0, 0.4f, 1});
  s.Stand(MakeWarningSign(s.lettering, "train"), centre * Offset({half + 2, 0, -45}, 180));
}

// A boom across the deck or the ramp.
Object& AddBar(Setting& s, Object& parent, std::string name, const Pose& local) {
  Object& bar = parent.AddChild(std::move(name), local.position, local.rotation);
  s.Show(bar.AddChild("Haste", {kFerryDeck.x / 2, kBoomHeight, 0}), MakeBoom(kFerryDeck.x));
  AddSolid(bar, {kFerryDeck.x, 3, 0.4f});
  return bar;
}

Object& AddHull(Setting& s, std::string name, const Pose& pose, const std::shared_ptr<Mesh>& mesh) {
  Object& hull = s.Add(std::move(name), pose);
  hull.Add<MeshRenderer>(mesh, s.matt).SetDrawDistance(kSkylineReach);
  for (float side : {-1.0f, 1.0f})
    AddSolid(hull, {0.4f, 3, kFerryDeck.y}, kRight * (side * kFerryDeck.x / 2));
  Object& deck = hull.AddChild("Conves");
  deck.tag = "Asphalt";
  AddSolid(deck, {kFerryDeck.x, 1, kFerryDeck.y + 0.6f}, -kUp);
  return hull;
}

// Half a deck's length out, which brings the hull's near end to the berth.
Pose Moored(const Pose& berth) { return berth * Offset(kForward * (kFerryDeck.y / 2)); }

// BalsaAtiva is this dock's own hull; BalsaRespawn is the one ferry that both docks share.
Balsa& AddDock(Setting& s, FerryCrossing& ferry, int index, const std::shared_ptr<Mesh>& mesh) {
  const Pose berth = s.map.ferryBerths[index], moored = Moored(berth);
  Object& zone = s.Add(fmt::format("Balsa{}", index + 1), berth * Offset(kForward * -30.0f));
  // Reaches from 140 m to 10 m before the berth: the zone lies at -30 and the box's middle 45 m
  // further back.
  Balsa& dock = AddTrigger(zone, {70, 8, 130}, {0, -2, -45}).Add<Balsa>();
  dock.PosicaoRespawnBalsa = moored.position;
  dock.PosicaoRespawnRotacao = YawOf(moored.rotation * kForward);
  dock.BalsaRespawn = ferry.object();
  dock.BalsaAtiva = AddHull(s, "BalsaAtiva", moored, mesh);
  dock.ColisorAntiQueda =
      AddBar(s, *dock.BalsaAtiva, "ColisorAntiQueda", Offset(kForward * (kFerryDeck.y / 2 - 0.3f)));
  // Counted from the zone, 30 m back, so it bars the way 0.7 m before the berth.
  dock.ColisorBloqueio = AddBar(s, zone, "ColisorBloqueio", Offset(kForward * 29.3f));

  Button& sail = AddPromptButton(s.canvas, "Atravessar", "Atravessar o rio", "ferry");
  sail.onClick.Add(Calls(ferry, &FerryCrossing::SailFrom, index));
  // Past the middle of the deck, so the prompt waits until the vehicle has come well aboard.
  dock.BalsaC =
      AddPromptZone(s.scene, fmt::format("Ferry{}", index + 1), moored * Offset(kForward * 11.0f),
                    sail.object(), {"ferry", Theme::kBlue}, 4.5f);
  Object& hint =
      s.Notice("AvisoBalsa", "Suba na balsa e avance até a marca", {"ferry", Theme::kBlue});
  dock.TriggerCidade =
      AddZoneVolume(s.scene, "TriggerCidade", berth * Offset(kForward * -30.0f), 24)
          .Add<OffCanvas>();
  dock.TriggerCidade->Canvas1 = hint;
  s.Stand(MakeRoadSign(s.lettering, {{"Balsa", "ferry"}, {"Travessia gratuita"}}, {5, 1.2f}, 2.2f),
          berth * Offset({10, 0, -3}, 180));
  return dock;
}

}  // namespace

void AddRailway(Setting& s) {
  const RoadSpot& spot = s.map.levelCrossing;
  const RoadProfile& profile = s.map.roads[spot.road].profile;
  Object& root = s.scene.Add("PassagemDeNivel");
  LevelCrossing& crossing = root.Add<LevelCrossing>();
  crossing.train = AddTrain(s);
  crossing.warning = root.AddChild("Aviso", spot.pose.position);
  crossing.warning->SetActive(false);
  AddLoop(*crossing.warning, sounds::CrossingBell(), 18);
  // These and the warning must exist before AddApproach, which hangs lamps and stop lines on them.
  crossing.flashes = {root.AddChild("Pisca"), root.AddChild("Pisca")};
  for (float yaw : {0.0f, 180.0f})
    AddApproach(s, crossing, spot.pose * Offset({}, yaw), profile.HalfWidth());

  // Named for a place in the lane, before the boom.
  Object& zone = s.Add("Crossing1", spot.pose * Offset({profile.LaneOffset(0), 0, -25}));
  const float reach = s.tuning["train"].Get<float>("reach");
  // Moved 25 m forward to undo the zone's own set-back, so it reaches equally far on both sides of
  // the rails.
  SystemTrem& system = AddTrigger(zone, {160, 80, 2 * reach}, {0, -40, 25}).Add<SystemTrem>();
  system.Trem = crossing.train->object();
  system.TextoCuidado = s.Notice("TextoCuidado", "Cuidado: passagem de trem", {"train"}, 1);
}

void AddFerry(Setting& s) {
  const auto mesh = MakeMesh(MakeFerry());
  Object& boat = AddHull(s, "BalsaRespawn", Moored(s.map.ferryBerths[0]), mesh);
  boat.Add<RigidBody>().isKinematic = true;
  for (float end : {-1.0f, 1.0f})
    AddBar(s, boat, "Cancela", Offset(kForward * (end * (kFerryDeck.y / 2 - 0.3f))));
  // Undoes the boat's own height so that the foam floats 0.06 above the water: with the water at
  // -1 and the boat at 0.5, the offset is -1.44.
  Object& wake = boat.AddChild("Esteira", kUp * (kWaterLevel + 0.06f - boat.Position().y));
  wake.Add<MeshRenderer>(MakeMesh(MakeWake()), MakeMaterial({.shader = Shader::Transparent,
                                                             .texture = MakeTexture(MakeFoam()),
                                                             .depthOffset = 1}));
  wake.Add<AguaMove1>().uvAnimationRate = {0, 0.5f};
  AddLoop(boat, sounds::MachineHum(42), 20);

  FerryCrossing& ferry = boat.Add<FerryCrossing>();
  ferry.deck = kFerryDeck;
  ferry.seconds = s.tuning["ferry"]["seconds"].Within(1, 600);
  ferry.notAboard = s.Notice("AvanceMais", "Avance: ainda há rodas na rampa", {"alert"}, 1);
  ferry.horn = AddSound(boat, sounds::FerryHorn(), 40);
  boat.SetActive(false);
  ferry.docks = {AddDock(s, ferry, 0, mesh), AddDock(s, ferry, 1, mesh)};
  // Needs both docks to exist. When one reports the ferry docked, the other is vacated, so that
  // the two berths do not both hold a boat.
  for (int i : {0, 1}) ferry.docks[i]->docked.Add(Calls(*ferry.docks[1 - i], &Balsa::Vacate));
  // Comes after the two are linked, so that a docked event raised by it would reach the other
  // dock.
  ferry.docks[0]->RespawnBalsa();
}

}  // namespace boleia::road
