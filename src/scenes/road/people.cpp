// The townspeople, and the passengers at the bus stops.
#include "road/people.h"

#include <fmt/format.h>

#include "art/road/fixtures.h"
#include "art/road/person.h"
#include "art/road/surfaces.h"
#include "art/vehicles/design.h"
#include "engine/render/texture.h"
#include "road/destination_sign.h"
#include "road/figures.h"
#include "road/shown_pairs.h"
#include "scenes/road/setting.h"
#include "vehicle/vehicle_controller.h"

namespace boleia::road {
namespace {

// `kPoses` has to stay even: `Wardrobe` halves it to pair the poses on the two sides of a swing's
// furthest point.
constexpr int kLooks = 14, kPoses = 12;
constexpr float kSeenFrom = 85;  // m
constexpr Vec3 kBody(0.4f, 1.7f, 0.4f);

// Everybody's meshes, kept as long as the engine.
struct Wardrobe {
  std::array<std::vector<std::shared_ptr<Mesh>>, kLooks> walks;

  Wardrobe() {
    for (int look = 0; look < kLooks; ++look) {
      for (int pose = 0; pose < kPoses; ++pose) {
        // The way back through a swing passes through the poses of the way out.
        const int half = kPoses / 2, twin = (half - pose + kPoses) % kPoses;
        // With twelve poses, pose 4 has twin 2, already in the list, so it shares that mesh. Pose
        // 1 has twin 5, not made yet, so it is built. Poses 0, 1, 2, 3, 7, 8 and 9 are built and
        // the other five shared. Asking for `twin < pose` also keeps the index within what has
        // been pushed so far.
        walks[look].push_back(twin < pose
                                  ? walks[look][twin]
                                  : MakeMesh(MakePerson(look, std::sin(kPi * pose / half))));
      }
    }
  }
};

Object& AddWalker(Setting& s, Object& parent, int look, const Pose& pose) {
  Object& walker = parent.AddChild("Pedestre");
  walker.SetPose(pose);
  Gait& gait = walker.Add<Gait>();
  // The remainder lets a bus stop pass its running number as the look: stop 15 wears look 1. A
  // negative look would break the index.
  gait.poses = s.scene.engine().Shared<Wardrobe>().walks[look % kLooks];
  gait.figure = walker.Add<MeshRenderer>(gait.poses[0], s.matt);
  gait.figure->SetDrawDistance(kSeenFrom);
  return walker;
}

// Up and down one pavement, keeping to the right.
std::vector<Ref<Object>> AddBeat(Object& group, const Road& street, float side) {
  const bool paved = street.profile.pavement > 0;
  const float edge = street.profile.HalfWidth(), end = street.centre.Length() - 1;
  std::vector<Ref<Object>> points;
  // The four corners of a long, thin loop: out at 0.3 m beyond the road's half width, then back at
  // 0.9 m. `side`, 1 or -1, mirrors it to the other edge.
  for (Vec2 at : {Vec2(1, 0.3f), Vec2(end, 0.3f), Vec2(end, 0.9f), Vec2(1, 0.9f)}) {
    const Vec3 point = street.centre.PoseAt(at.x, side * (edge + at.y)).position;
    points.push_back(group.AddChild("Ponto", point + kUp * (paved ? kKerbHeight : -0.05f)));
  }
  return points;
}

void Populate(Setting& s, Object& group, const Road& street, Random& random, bool withCorner) {
  const Data people = s.tuning["people"];
  const Vec2 speeds = people.Get<Vec2>("speed");
  // Rounded down: 250 m at a spacing of 60 gives 4 walkers. A street shorter than the spacing gets
  // none, and no points either.
  const int count = static_cast<int>(street.centre.Length() / people["spacing"].Within(1, 1000));
  if (count == 0) return;
  const std::array beats{AddBeat(group, street, 1), AddBeat(group, street, -1)};
  const int firstSide = random.Int(0, 2);
  for (int i = 0; i < count; ++i) {
    const auto& beat = beats[(firstSide + i) % 2];
    // An odd `next` ends one of the loop's long sides, 0 to 1 or 2 to 3. The walker starts at a
    // random place on that side, already facing its first goal, so the street is peopled along its
    // length from the outset.
    const int next = 1 + 2 * random.Int(0, 2);
    const Vec3 from = beat[next - 1]->Position(), to = beat[next]->Position();
    Object& walker = AddWalker(s, group, random.Int(0, kLooks),
                               Facing(Lerp(from, to, random.Value()), Flat(to - from)));
    Passageiro& walk = walker.Add<Passageiro>();
    walk.locais = beat;
    walk.destinoInicial = next;
    walk.velocidade = random.Range(speeds[0], speeds[1]);
    walk.reiniciarSequencia = true;
    if (!withCorner || i > 0) continue;
    // This one turns smartly on the heel.
    AddTrigger(walker, {0.1f, 1, 0.1f}).tag = RotPedestre::kTags[0];
    RotPedestre& corner = AddTrigger(*beat[1], {0.1f, 1, 0.1f}).Add<RotPedestre>();
    // The loops of the two pavements mirror each other, so the turn at the far corner changes sign
    // with the side.
    corner.Rotacao = firstSide == 0 ? 90 : -90;
    corner.Pessoa[0] = walker;
  }
}

void AddDestinationSign(Setting& s, const Cab& cab, const std::vector<std::string>& texts) {
  MeshBuilder board;
  scenery::Panel(board, {0, cab.header + 0.13f, cab.FrontAt(cab.header) + 0.06f},
                 {cab.width * 0.66f, 0.25f});
  Object& sign = s.truck.body.root->AddChild("Letreiro");
  sign.Add<MeshRenderer>(MakeMesh(board.Take()),
                         MakeMaterial({.shader = Shader::Unlit, .depthOffset = 2}));
  // Each destination gets its texture now, while the scene is built. The order of `texts` is the
  // order of the list.
  TrocaItinerario& turns = sign.Add<TrocaItinerario>();
  for (const std::string& text : texts) {
    turns.textures.push_back(
        MakeTexture(MakeLitSign(s.scene.engine().Shared<Fonts>(), text, Theme::kAmber)));
  }
}

// The passenger takes an aisle seat, a row for each stop.
void LetBoard(Setting& s, Object& walker, Object& goal, const Cab& cab, int number) {
  const VehicleMounts& mounts = s.truck.body.model->mounts;
  // The depth from the driver's eye to the back, less 0.4 m, is shared among the rows. With 8 m
  // left and 10 rows a row takes 0.8 m, so the passenger of stop 3 sits 2.4 m behind the driver.
  // Stops count from 1, which keeps the driver's own row free.
  const float pitch = Ratio(mounts.eye.z - cab.BackAt(mounts.eye.y) - 0.4f, cab.seatRows);
  // An eye at x -0.6 puts the seat at 0.35, across the centre line and nearer to it than the
  // driver. The mount gives the height of the eyes, so a person's eye height comes off to find the
  // feet.
  const Vec3 seat(-mounts.eye.x - 0.25f, mounts.eye.y - kPersonEyeHeight,
                  mounts.eye.z - pitch * number);
  Object& seated = s.Show(s.truck.body.root->AddChild(fmt::format("Sentado{}", number), seat),
                          MakePerson(number), kSeenFrom);
  goal.tag = "Teleporte";
  goal.Add<PassageiroSentado>().Passageiro = seated;
  BoardingPoint& point = goal.Add<BoardingPoint>();
  point.coach = s.truck.controller;
  // The door's marker hangs on the truck and moves with it, while the step is a trigger that stays
  // at the kerb.
  point.door = s.truck.root->AddChild("Embarque", {cab.Half(), 0.1f, mounts.doors[1].z});
  point.step = AddTrigger(goal, {0.1f, 1, 0.1f}).Require<BoxCollider>();
  walker.Add<DestroyPed>();
}

// Other drivers are only asked for a lift.
void LetHitchHike(Setting& s, Object& walker, Object& goal, int number) {
  DestroyPedParado& kerb = AddTrigger(goal, {0.1f, 1, 0.1f}).Add<DestroyPedParado>();
  kerb.ToDentro = true;
  kerb.PassageiroParado =
      s.Show(goal.AddChild("PassageiroParado"), MakeWavingPerson(number), kSeenFrom);
  goal.tag = "Teleporte";
  walker.Add<DestroyPed>();
}

void AddBusStop(Setting& s, const RoadSpot& spot, int number, const Cab* coach) {
  const RoadProfile& profile = s.map.roads[spot.road].profile;
  const Pose kerb =
      spot.pose *
      Offset({profile.HalfWidth() + 0.3f, profile.pavement > 0 ? kKerbHeight : 0, 3}, -90);
  // `kerb` faces the road, so -3 on its x undoes its 3 m along the road. With a half width of 5
  // the shelter stands 6.9 m out, level with the spot. The passenger waits 6.4 m out and 1 m back,
  // and has about 4 m to walk to the kerb, at 5.3 m.
  const Pose shelter = kerb * Offset({-3, 0, -1.6f});
  s.Stand(scenery::MakeBusShelter(s.lettering), shelter);

  Object& stop = s.Add("PontoDeOnibus", shelter);
  Object& passenger = stop.AddChild("Passageiro");
  // Switched off before the walker is built beneath it, so the walker starts out hidden while its
  // double stands at the same place.
  passenger.SetActive(false);
  const Pose waits = shelter * Offset({-1, 0, 0.5f});
  Object& waiting = s.Show(stop.AddChild("Esperando"), MakePerson(number), kSeenFrom);
  waiting.SetPose(waits);
  DesativarObject& swap = stop.Add<DesativarObject>();
  swap.Objeto1 = passenger;
  swap.Objeto2 = waiting;

  Object& walker = AddTrigger(AddWalker(s, passenger, number, waits), kBody);
  walker.tag = "Passageiro";
  Object& goal = s.Add("MeioFio", kerb).AddChild("Destino");
  SendTowards(walker, goal, 1.5f);
  coach ? LetBoard(s, walker, goal, *coach, number) : LetHitchHike(s, walker, goal, number);

  // The trigger goes once it has served; the named place stays.
  Object& place = s.Add(fmt::format("BusStop{}", number),
                        spot.pose * Offset(kRight * profile.LaneOffset(profile.lanes - 1)));
  // The foot lies 15 m back, so the box runs from 45 m before the stop to 15 m past it.
  AddTrigger(place.AddChild("Chegada"), {8, 5, 60}, kForward * -15.0f)
      .Add<AtivarPassageiro>()
      .Passageiro = passenger;
}

}  // namespace

void AddCrowds(Setting& s) {
  constexpr float kWakesWithin = 100;  // m of the town
  Random random;
  for (const Town& town : s.map.towns) {
    // A town of 300 by 400 m gets a box of 500 by 600.
    const Vec2 size = town.area.size + 2 * kWakesWithin;
    AtivaPeds& crowd =
        AddTrigger(s.Add("Multidao" + town.id, town.area.pose), {size.x, 80, size.y}, kUp * -40.0f)
            .Add<AtivaPeds>();
    for (Ref<Object>& group : crowd.Pessoas) {
      group = s.scene.Add("Pessoas");
      group->SetActive(false);
    }
    // Streets are dealt to the groups in turn, so the groups must exist by now. The first street
    // alone gets the walker with the corner.
    for (size_t i = 0; i < town.streets.size(); ++i) {
      Populate(s, *crowd.Pessoas[i % crowd.Pessoas.size()], s.map.roads[town.streets[i]], random,
               i == 0);
    }
  }
}

void AddBusStops(Setting& s, const std::string& kind) {
  const VehicleDesign design = LoadVehicleDesign(s.scene.engine(), kind);
  // Read for every vehicle, coach or not, because `RejectUnread` checks the settings once all the
  // builders have run.
  const auto destinations = s.tuning["coach"].Get<std::vector<std::string>>("destinations");
  const bool coach = !design.destination.empty();
  if (coach) AddDestinationSign(s, design.cab, destinations);
  int number = 0;
  for (const RoadSpot& spot : s.map.busStops)
    AddBusStop(s, spot, ++number, coach ? &design.cab : nullptr);
}

}  // namespace boleia::road
