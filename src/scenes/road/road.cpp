/*
 * Fills a scene with the life of the road around one vehicle. `AddRoadLife` gathers the scene,
 * map, vehicle and tuning data into one local `Setting`, hands it to each builder in turn, and at
 * the end turns the fixtures collected in its batcher into objects. On the way the vehicle gets
 * triggers of its own and the exit button its padlock. The traffic row of the settings panel is
 * built separately and needs only the vehicle's root.
 */
#include "scenes/road/road.h"

#include "art/road/fixtures.h"
#include "engine/render/texture.h"
#include "road/ambient_zones.h"
#include "road/fines.h"
#include "road/gates.h"
#include "road/shown_pairs.h"
#include "scenes/each_frame.h"
#include "scenes/road/setting.h"
#include "scenes/ui/forms.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia {
namespace {

using namespace road;

// The triggers by which the road knows the vehicle.
void AddFeelers(Setting& s) {
  Object& root = *s.truck.root;
  const VehicleModel& model = *s.truck.body.model;
  Bounds body;
  for (const Bounds& box : model.colliders) {
    body.Add(box.min);
    body.Add(box.max);
  }
  // The box is centred on the new child, so `centre` is its middle, unlike the `foot` that
  // `AddTrigger` takes.
  const auto add = [&](const std::string& name, Vec3 size, Vec3 centre) -> Object& {
    Object& feeler = root.AddChild(name, centre);
    feeler.Add<BoxCollider>(size).SetTrigger(true);
    return feeler;
  };
  for (const char* tag : {"Pedagio", "LuzMapa"}) add(tag, Vec3(1), body.Centre()).tag = tag;
  // The extra 0.12 m leaves 6 cm on each side, so this trigger meets things before the colliders
  // do.
  Object& skin = add("Lataria", body.Extent() + 0.12f, body.Centre());
  skin.Add<DescontaColisão>();

  // On the passenger's side, out of the driver's view of the road.
  const Bounds glass = model.windscreen.ComputeBounds();
  const Vec3 spot = glass.Centre() + kRight * (glass.Extent().x * 0.25f);
  // Glass 0.84 m high and 0.6 m deep gives atan2(0.42, 0.84), about 27 degrees. The minus sign
  // below leans the top of the crack backwards.
  const float rake = Degrees(std::atan2(glass.Extent().z * 0.7f, glass.Extent().y));
  Object& crack =
      s.Show(root.AddChild("VidroQuebrado", spot, Euler(-rake, 0, 0)), scenery::MakeCrack());
  crack.SetActive(false);
  // The slab is 0.1 m thick with its middle 3 cm behind the front, so 2 cm of it stand out ahead
  // of the body.
  add("Parabrisa", {1, 0.5f, 0.1f}, {0, body.Centre().y, body.max.z - 0.03f})
      .Add<MudaMaterialColisao>()
      .VidroQuebrado = crack;
}

// A padlock on the button for getting out, which the door's key opens and shuts.
void AddDoorBadge(Setting& s) {
  // The scene controller and its exit button must have been built before this runs.
  Object& button =
      s.scene.Find<ZorvSceneController>()->controls[Command::enterEndExit].button->object();
  const auto picture = [&](const char* name, const char* icon) -> Image& {
    Image& image = AddImage(button, name, At(Corner::BottomRight, {0, 0}, Vec2(18)), Theme::kAmber);
    image.texture =
        MakeTexture(s.scene.engine().Shared<Fonts>().RasterizeIcon(icon, 48), {.repeat = false});
    return image;
  };
  DesativarPorta& door = s.canvas.Add<DesativarPorta>();
  door.PortaFechada = picture("PortaFechada", "lock");
  door.PortaAberta = picture("PortaAberta", "lock-open");
  door.PortaAberta->SetEnabled(false);
  // The key can be refused, and the button presses none.
  s.canvas.Add<EachFrame>([door = Ref(door), truck = Ref(s.truck.controller)] {
    // Asking the truck each frame leaves exactly one picture on, whatever became of the key press.
    door->PortaFechada->SetEnabled(truck->DrivenByPlayer());
    door->PortaAberta->SetEnabled(!truck->DrivenByPlayer());
  });
}

}  // namespace

void AddTrafficSwitch(Object& column, const Vehicle& truck) {
  Object& button = AddGroup(AddFormRow(column, "Transito", "Trânsito"), "DesativaTraffic");
  AddFace(button, ButtonStyle::Secondary);
  DesativaTrafego& traffic = button.Add<DesativaTrafego>();
  traffic.player = truck.root;
  traffic.On = AddLabel(button, "On", "Ligado", {}, LabelStyle::Body, Corner::Centre).object();
  traffic.Off = AddLabel(button, "Off", "Desligado", {}, LabelStyle::Body, Corner::Centre).object();
  // Both labels share the button's centre, so one has to start hidden.
  traffic.Off->SetActive(false);
  button.Add<Button>().onClick.Add(Calls(traffic, &DesativaTrafego::DesativaTraffic));
}

void AddRoadLife(Scene& scene, const Vehicle& truck, const std::string& kind) {
  Engine& engine = scene.engine();
  const Map& map = engine.Shared<Map>();
  Setting s{
      scene,
      map,
      truck,
      engine.LoadData("road.toml"),
      engine.Shared<Lettering>(),
      AddCanvas(scene, "CanvasEstrada"),
      scene.Add("RoadLamps"),
      scenery::Batcher([&map](Vec2 point) { return map.Height(point) + Land::kRoadBed + 0.03f; })};
  AddFeelers(s);
  AddTolls(s);
  AddSpeedCameras(s);
  AddFuelStations(s);
  AddRailway(s);
  AddFerry(s);
  AddGates(s);
  AddCrowds(s);
  AddBusStops(s, kind);
  AddProps(s);
  AddDoorBadge(s);
  // The builders read their settings as they run, so this has to follow the last of them.
  s.tuning.RejectUnread();
  // Has to follow the last `Stand`, or what is placed later is left out. `night` can join the
  // lamps only now, as their parent is made here.
  Object& fixtures = s.batcher.Build(scene);
  fixtures.name = "RoadFixtures";
  s.night.SetParent(fixtures.Find("Lamps"));
}

}  // namespace boleia
