// The pumps, and the rest stop in a corner of each fuel station's yard.
#include <fmt/format.h>

#include "art/road/fixtures.h"
#include "art/road/surfaces.h"
#include "art/sounds/road_noises.h"
#include "engine/render/texture.h"
#include "road/ambient.h"
#include "road/ambient_zones.h"
#include "road/gas_station.h"
#include "road/gates.h"
#include "road/prompt_zone.h"
#include "scenes/road/setting.h"

namespace boleia::road {
namespace {

using namespace scenery;

// Builds the canvas hidden and hands it to the pump as CanvasCombustivel. The display on it reads
// from that same pump.
void AddPumpControls(Setting& s, GasStation& pump) {
  Object& canvas = AddGroup(s.canvas, "CanvasCombustivel");
  Object& button =
      AddPromptButton(canvas, "Abastecer", "Segure para abastecer", "gas-station").object();
  EventTrigger& hold = button.Add<EventTrigger>();
  // Pressing sends 1 and letting go sends 0; without the second the pump would not hear of the
  // release.
  hold.onDown.Add(Calls(pump, &GasStation::Abastecer, 1));
  hold.onUp.Add(Calls(pump, &GasStation::Abastecer, 0));

  Object& panel = AddPanel(canvas, "Bomba", PromptPlace(1), PanelStyle::Glass);
  PumpDisplay& display = panel.Add<PumpDisplay>();
  display.pump = pump;
  display.litres = AddLabel(panel, "Litros", "", Inset(14, 4, 140, 22), LabelStyle::Hud);
  display.cost =
      AddLabel(panel, "Custo", "", Inset(160, 4, 14, 22), LabelStyle::Value, Corner::Right);
  display.level = AddProgressBar(panel, "Nivel", Inset(14, 42, 14, 10));
  canvas.SetActive(false);
  pump.CanvasCombustivel = canvas;
}

// Fits out one station's stopping place and returns the zone's collider, which AddCounter needs to
// tie the kiosk's counter to this pump.
BoxCollider& AddPump(Setting& s, const Site& site, int number) {
  // Long enough to hold a whole coach: the first part of a vehicle to leave ends the visit.
  Object& zone = AddTrigger(s.Add(fmt::format("Pump{}", number), site.stop), {14, 6, 24});
  AddPumpControls(s, zone.Add<GasStation>());
  const Beacon beacon = AddBeacon(zone, {"gas-station"}, 5);
  beacon.glow.Find("Pivot")->Translate(kForward * -1.6f);  // under the canopy
  zone.Add<DesactiveIcon>().Icone = beacon.glow;
  s.AddLamp(site.stop, 5.5f, 22);
  return zone.Require<BoxCollider>();
}

// Nobody fills the tank while the driver is at the kiosk's counter.
void AddCounter(Setting& s, const Pose& kiosk, BoxCollider& pump) {
  const Pose step = kiosk * Offset(kForward * (kKioskSize.z / 2 + 1));
  OffTrigger& counter = AddTrigger(s.Add("Balcao", step), {3, 2, 2}).Add<OffTrigger>();
  counter.Canvas1 = s.Notice("AvisoBalcao", "Um cafezinho, e boa viagem!", {"coffee"});
  // A station here has one pump, so it fills the three places.
  counter.Posto1 = counter.Posto2 = counter.Posto3 = pump;
}

void AddKiosk(Setting& s, const Pose& pose, const Clip& hum) {
  s.Stand(MakeKiosk(s.lettering), pose);
  Object& kiosk = AddTrigger(s.Add("Quiosque", pose), {26, 5, 26});
  kiosk.Add<House_Sounds>().ArCondicionado = AddLoop(kiosk, hum, 5);

  // A little in front of the wall, so that door and sign are not buried in it.
  const Vec3 front = kForward * (kKioskSize.z / 2 + 0.16f);
  MeshBuilder leaf, board;
  leaf.Paint(0x9CC7D6).Box(kUp * 1.05f, {1.35f, 2.1f, 0.05f});
  PortaAuto& door = kiosk.Add<PortaAuto>();
  door.porta1 = s.Show(kiosk.AddChild("porta1", front), leaf.Take(), kTrimReach);
  // An empty object marks where the leaf stands when open, 1.3 m to the side, nearly its own width
  // of 1.35.
  door.posAberto1 = kiosk.AddChild("posAberto1", front - kRight * 1.3f);

  Panel(board, front + kUp * 2.6f, {3.3f, 0.55f});
  Object& sign = kiosk.AddChild("Luminoso");
  sign.Add<MeshRenderer>(MakeMesh(board.Take()), MakeMaterial({.shader = Shader::Unlit}))
      .SetDrawDistance(kTrimReach);
  TextureVideo& video = sign.Add<TextureVideo>();
  // A text stays for about 1.4 s, so the pair comes round in just under 3.
  video.framesPerSecond = 0.7f;
  for (const char* text : {"ABERTO 24 H", "PÃO DE QUEIJO"}) {
    video.frames.push_back(
        MakeTexture(MakeLitSign(s.scene.engine().Shared<Fonts>(), text, Theme::kGreen)));
  }
}

void AddFountain(Setting& s, const Pose& pose, const std::shared_ptr<Material>& water) {
  s.Stand(MakeFountain(), pose);
  Object& jet = s.Add("Fonte", pose);
  jet.Add<MeshRenderer>(MakeMesh(MakeJet()), water).SetDrawDistance(kTrimReach);
  jet.Add<AguaMove>().uvAnimationRate = {0, 0.9f};
}

// Every roof over the road, if the scene has rain to keep off.
void AddShelters(Setting& s, const std::vector<Vec3>& pumps) {
  // The rain may be switched off at this moment, so inactive objects are searched too.
  Object* rain = s.scene.Find("Particula_Chuva", Search::IncludeInactive);
  const auto panes = s.truck.root->GetAllInChildren<TextureVideo>(Search::IncludeInactive);
  // No roofs are made without rain, or when the truck has fewer than two of these panes.
  if (!rain || panes.size() < 2) return;
  Object& roofs = s.scene.Add("Coberturas");
  // The boxes hang on one object, so a single DesativaChuva serves pumps and tolls. That object is
  // given no pose of its own, so map positions can be used as they are.
  for (Vec3 pump : pumps) AddTrigger(roofs, {8, 5, 8}, pump);
  for (const RoadSpot& toll : s.map.tollPlazas) AddTrigger(roofs, {8, 5, 30}, toll.pose.position);
  DesativaChuva& shelter = roofs.Add<DesativaChuva>();
  shelter.Particula_Chuva = rain;
  shelter.Vidros.assign(panes.begin(), panes.end());
}

}  // namespace

// Goes through the sites and fits out the fuel stations, sharing one hum and one water material.
// The truck, and the rain if there is any, must be in place before, as AddShelters looks for them.
void AddFuelStations(Setting& s) {
  const Clip hum = sounds::MachineHum(120);
  const auto water = MakeMaterial({.shader = Shader::Transparent,
                                   .color = Color::Hex(0xDDF4FF),
                                   .texture = MakeTexture(MakeFoam())});
  std::vector<Vec3> pumps;
  for (const Site& site : s.map.sites) {
    if (site.kind != SiteKind::FuelStation) continue;
    // Added before AddPump runs, so that the count serves as its number: the first station gets
    // Pump1, and other sites leave no gaps.
    pumps.push_back(site.stop.position);
    const Pose kiosk = site.yard.pose * Offset({26.5f, 0, 23}, -90);
    AddKiosk(s, kiosk, hum);
    // The pump is made first, as its collider goes into the counter.
    AddCounter(s, kiosk, AddPump(s, site, std::ssize(pumps)));
    AddFountain(s, site.yard.pose * Offset({-25.5f, 0, 25.5f}), water);
  }
  // Waits for the end of the loop, when the places of the pumps are known.
  AddShelters(s, pumps);
}

}  // namespace boleia::road
