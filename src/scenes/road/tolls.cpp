// The toll plazas and the speed cameras.
#include <fmt/format.h>

#include "art/road/fixtures.h"
#include "art/scenery/signage.h"
#include "art/sounds/road_noises.h"
#include "engine/platform/currency.h"
#include "engine/render/lamp_glow.h"
#include "road/ambient_zones.h"
#include "road/fines.h"
#include "road/flash.h"
#include "road/gates.h"
#include "road/toll.h"
#include "scenes/road/setting.h"

namespace boleia::road {
namespace {

using namespace scenery;

// Metres along the road from the middle of a plaza.
constexpr float kGantryAt = -130, kPaysAt = -16, kArmAt = 4;
constexpr float kClearAt = 27;  // when a truck has left this, its trailer has left the arm
constexpr float kTall = 5;

// On the centre line, `ahead` metres on from the spot, for those who drive its way or against it.
Pose Along(const Map& map, const RoadSpot& spot, float yaw, float ahead) {
  // `yaw` turns the spot to the driver's way, and `sign` tells whether that way runs up or down
  // the course. For a spot at 1000 that faces up the course, yaw 180 and -130 ahead give 1130,
  // which those drivers reach 130 m before the spot. Measuring along the course keeps the place on
  // the road through bends.
  const Course& centre = map.roads[spot.road].centre;
  const Vec3 way = (spot.pose * Offset({}, yaw)).rotation * kForward;
  const float sign = Sign(Dot(way, centre.DirectionAt(spot.along)));
  return centre.PoseAt(spot.along + sign * ahead) * Offset({}, sign > 0 ? 0 : 180);
}

// The sound plays whenever the notice is made active, so whoever shows the notice need not know of
// it.
void ChimeWhenShown(Object& notice, Clip clip) {
  AddSound(notice, std::move(clip), 0).playOnEnable = true;
}

// `pivot` is on the island beside the lane; see MakeBoom for the length.
MepPedagio& AddBarrier(Setting& s, const Pose& pivot, float length) {
  Object& post = s.Show(s.Add("Cancela", pivot), MakeBoomPost());
  MepPedagio& barrier = post.Add<MepPedagio>();
  // The sign of `length` tells which way the arm reaches, so the swing changes sign with it and
  // the two lanes' arms mirror each other: -5.4 swings by 90 and 4.8 by -90.
  barrier.grausGirar = length > 0 ? -90 : 90;
  barrier.objetoPraRotacionar =
      s.Show(post.AddChild("objetoPraRotacionar", kUp * kBoomHeight), MakeBoom(length));
  Object& go = post.AddChild("objBloqueio", {0, 0.75f, -0.1f});
  go.Add<LampGlow>(Theme::kGreen, 1.6f);
  barrier.objBloqueio = go;
  return barrier;
}

// One set serves all the plazas, in both directions.
struct TollNotices {
  Object& fined;
  AudioSource& siren;
};

void AddPaidLane(Setting& s, const Pose& plaza, const TollLayout& at, int number, Object& paid) {
  // Entry and exit share this barrier. The entry lies 20 m before the arm and the exit 23 m beyond
  // it.
  MepPedagio& barrier = AddBarrier(s, plaza * Offset({at.booth + 0.7f, 0, kArmAt}), -5.4f);
  const Vec3 size(at.edge - at.booth - 1.5f, kTall, 5), foot = kRight * 0.9f;
  Object& entry = s.Add(fmt::format("Toll{}", number), plaza * Offset({at.paidLane, 0, kPaysAt}));
  auto& charge = AddTrigger(entry, size, foot).Add<MepPedagioEntrada>();
  charge.scriptPedagio = barrier;
  charge.CanvasPedPago = paid;
  charge.TempoCanvas = s.tuning["toll"].Get<float>("noticeSeconds");
  Object& exit =
      s.Add(fmt::format("TollExit{}", number), plaza * Offset({at.paidLane, 0, kClearAt}));
  // The box is centred on the lane and 4 m narrower than twice its offset, so its inner side is
  // always 2 m from the centre line. With the lane at 8 m it runs from 2 to 14, which takes in a
  // truck that has changed lanes after paying but not the oncoming side.
  AddTrigger(exit, {2 * at.paidLane - 4, kTall, 2}).Add<MepPedagioSaida>().scriptPedagio = barrier;
}

void AddFreeLane(Setting& s, const Pose& plaza, const TollLayout& at, int number,
                 const TollNotices& notices) {
  MepPedagio& barrier = AddBarrier(s, plaza * Offset({at.booth - 0.7f, 0, kArmAt}), 4.8f);
  barrier.tempoAnimacao = 5;
  // `z` is the middle of the zone and `length` runs along the road. The zones are met in the order
  // of their `z`: the half gate's from -16.5 to -7.5, then the fine's from -6 to 6.
  const auto zone = [&](std::string name, float z, float length) -> Object& {
    return AddTrigger(s.Add(std::move(name), plaza * Offset({at.freeLane, 0, z})),
                      {3.6f, kTall, length});
  };
  // The arm stands at 4, so traffic is noticed 5 m before it and again right under it.
  zone("PedagioTrafficEnter", kArmAt - 5, 1).Add<PedagioTrafficEnter>().scriptPedagio = barrier;
  zone("PedagioTrafficExit", kArmAt, 1).Add<PedagioTrafficExit>().scriptPedagio = barrier;

  auto& fine = zone(fmt::format("TollFine{}", number), 0, 12).Add<Pedagio_Multa>();
  // The fined notice is shared, but the warning is made anew for each lane. It takes row 1 so as
  // not to cover the notices in row 0.
  fine.Canvas1 = notices.fined;
  fine.CanvasExemplo =
      s.Notice("CanvasExemplo", "Pista só para veículos com tag", {"close-circle"}, 1);
  fine.Sirene = notices.siren;
  fine.TempoCanvas = s.tuning["toll"].Get<float>("fineSeconds");
  fine.DinheiroDescontar = s.tuning["toll"].Get<float>("fine");

  // A half gate that shows the player which lane is not theirs.
  auto& gate = zone("AbreTrafego", -12, 9).Add<AbreTrafego>();
  gate.Cancela = s.Show(s.Add("Portinhola", plaza * Offset({1.5f, 0, -8.5f})),
                        MakeGateLeaf({2.2f, 1.2f}, kSignalRed));
  // Both angles are headings in the world, not turns from the gate's own pose, so they are worked
  // out for each direction: a plaza that heads 180 gets 180 and 90.
  gate.GrausGirarRecomeço = YawOf(plaza.rotation * kForward);
  gate.GrausGirar = gate.GrausGirarRecomeço - 90;
}

void AddLimitSign(Setting& s, const Road& road, const Pose& centre, int kmh) {
  Pose pose = centre * Offset(kRight * (road.profile.HalfWidth() + 1.6f), 180);
  Model sign = MakeSpeedSign(s.lettering, kmh);
  // Placed through the batcher directly, because `Stand` has no way to pass a scale.
  Placement large = Placement::Of(pose);
  large.scale = Vec3(1.5f);
  s.batcher.Place(s.batcher.Keep(std::move(sign)), large);
  // The pose is turned to face the approaching drivers, so this brings the smaller board 0.2 m
  // towards them, in front of the large sign. `large` was taken before the move and stays where it
  // was.
  pose.position += pose.rotation * kForward * 0.2f;
  s.Stand(
      MakeRoadSign(s.lettering, {{"RADAR", "camera", kSignalYellow, kBlack}}, {2.2f, 0.7f}, 1.6f),
      pose);
}

// The whole screen goes white for a moment as the notice appears.
void AddFlash(Object& notice) {
  // The canvas is a child of the notice, so the flash is shown and hidden along with it.
  Object& canvas = AddCanvas(notice, "Flash", 5);
  AddImage(canvas, "Clarao", Stretched(), kWhite.WithAlpha(0.8f)).object().Add<Flash>();
  ChimeWhenShown(notice, sounds::Shutter());
}

// Lamps on the gantry that wake as anything comes by the sign, and rest once it has passed.
void AddWarningLamps(Setting& s, Object& camera, const Pose& sign, float halfWidth) {
  Object& lamps = camera.AddChild("Avisos");
  lamps.SetPosition(camera.Position() + kUp * (kGantryHeight + 1));
  lamps.Add<LampGlow>(Theme::kAmber, 2.2f, std::vector<Vec3>{{-1.5f, 0, 0}, {1.5f, 0, 0}})
      .SetDrawDistance(kPropReach);
  // The foot is moved by half the width, so the box covers only the right half of the road: with a
  // half width of 7 it runs from 0 to 7. Vehicles going the other way keep clear of it.
  AddTrigger(s.Add("AvisoRadar", sign), {halfWidth, 1, 1}, {halfWidth / 2, 0.6f, 0})
      .Add<AtivarObjeto>()
      .otherObject = lamps;
  camera.Add<Imagem>().Canvas = lamps;
}

}  // namespace

void AddTolls(Setting& s) {
  const std::string price = FormatReais(MepPedagioEntrada::kToll);
  // The text and the sum deducted in `AddFreeLane` come from the same setting, so they agree.
  const std::string fine = FormatReais(s.tuning["toll"].Get<float>("fine"));
  Object& paid =
      s.Notice("CanvasPedPago", "Pedágio pago: " + price, {"check-circle", Theme::kGreen});
  ChimeWhenShown(paid, sounds::TillChime());
  const TollNotices notices{
      s.Notice("MultaPedagio", "Evasão de pedágio: multa de " + fine, {"alert", Theme::kRed}),
      AddSound(s.scene.Add("Sirene"), sounds::Siren(), 0)};
  // The plazas in their own direction first, then the way back.
  int number = 0;
  // With three plazas, Toll1 to Toll3 serve their own direction and Toll4 to Toll6 the way back.
  // Changing the order of the loops would rename them.
  for (float yaw : {0.0f, 180.0f}) {
    for (const RoadSpot& spot : s.map.tollPlazas) {
      const Road& road = s.map.roads[spot.road];
      const float inner = road.profile.LaneOffset(0), outer = road.profile.LaneOffset(1);
      // The plaza widens the road, which pushes the paying lane outwards. Lanes at 2 and 5.5 m
      // with a spread of 2.5 put it at 8, and the booth halfway between, at 5.
      const float paying = outer + road.SpreadAt(spot.along);
      const TollLayout at{inner, (inner + paying) / 2, paying, road.HalfWidthAt(spot.along)};
      const Pose plaza = spot.pose * Offset({}, yaw);
      s.Stand(MakeTollPlaza(s.lettering, at, price), plaza);
      s.Stand(MakeTollGantry(s.lettering, {inner - 0.5f, 0, outer + 0.5f, road.profile.HalfWidth()},
                             price),
              Along(s.map, spot, yaw, kGantryAt));
      AddPaidLane(s, plaza, at, ++number, paid);
      AddFreeLane(s, plaza, at, number, notices);
      // Both directions meet at the same spot, so one lamp is enough for the two.
      if (yaw == 0) s.AddLamp(plaza, kTollHeadroom - 1, 30);
    }
  }
}

void AddSpeedCameras(Setting& s) {
  Object& fined = s.scene.Add("Multaa");
  Object& notice =
      s.Notice("MultaRadar", "Excesso de velocidade: multa de " + FormatReais(Radar2::kFine),
               {"camera", Theme::kRed});
  // `Notice` puts its panel on the shared canvas, hidden. Here it moves to a canvas under `fined`
  // and is switched on, so that from now on `fined` alone decides whether the notice, the flash
  // and the shutter are on.
  notice.SetParent(&AddCanvas(fined, "CanvasMulta"), Object::Keep::Local);
  notice.SetActive(true);
  AddFlash(fined);
  fined.SetActive(false);

  const auto signsAt = s.tuning["camera"].Get<std::vector<float>>("signsAt");
  int number = 0;
  for (const RoadSpot& spot : s.map.speedCameras) {
    const Road& road = s.map.roads[spot.road];
    const float half = road.profile.HalfWidth(),
                lane = road.profile.LaneOffset(road.profile.lanes - 1);
    // Only the signs show whole numbers; the camera below keeps the limit as it is.
    const int limit = static_cast<int>(road.profile.speedLimit);
    s.Stand(MakeSpeedCamera(s.lettering, half, limit), spot.pose);
    for (float yaw : {0.0f, 180.0f}) {
      for (float before : signsAt) AddLimitSign(s, road, Along(s.map, spot, yaw, -before), limit);
    }
    Object& zone = s.Add(fmt::format("Radar{}", ++number), spot.pose * Offset(kRight * lane));
    // The object stands in the outer lane, but the foot takes the box back to the centre line.
    // With a half width of 7 it is 16 m wide, so both directions pass through it.
    Radar2& radar = AddTrigger(zone, {2 * half + 2, kTall, 6}, -kRight * lane).Add<Radar2>();
    radar.Tag = "Player";
    radar.Limite = road.profile.speedLimit;
    radar.Multaa = fined;
    // The lamps go by the first entry of `signsAt`, which must hold at least one: `at` throws on
    // an empty list.
    AddWarningLamps(s, zone, Along(s.map, spot, 0, -signsAt.at(0)), half);
  }
}

}  // namespace boleia::road
