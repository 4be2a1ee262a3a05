/*
 * Builds the workshops into a driving scene around one Oficina component, which the steps share
 * through a Fitting and fill in piece by piece. The driving screen is first regrouped so that it
 * can be hidden in parts, then come the branches with their prompts, zones and rooms, the menu,
 * the camera and the sections' fittings. The order matters: the camera hooks onto buttons that the
 * menu makes, the suspension needs the flap that the accessories return, and the trailer yard
 * copies lists that the branches have added to. Rooms and some parts get their meshes only when
 * first shown.
 */
#include "scenes/workshop/workshop.h"

#include "art/scenery/lettering.h"
#include "art/workshop/room.h"
#include "cab/visibility.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "freight/job_board.h"
#include "map/map.h"
#include "scenes/built_when_shown.h"
#include "scenes/vehicles/fleet.h"
#include "scenes/weather/weather.h"
#include "scenes/workshop/pieces.h"
#include "scenes/zones/zones.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"
#include "workshop/bay.h"

namespace boleia {
namespace {

using namespace workshop;

constexpr const char* kDrivingScreen[] = {"CanvasMinimapa", "CanvasGPS", "AvisosDeFrete",
                                          "CanvasEstrada"};
constexpr float kRoomToTurn = 8;  // m back from the yard's starting place, to swing out of the gate
// Of each section: the heading that the camera looks along, relative to the truck's.
constexpr float kViews[Oficina::kSections] = {275, 228, 205, 258};

// For a truck 10 m long this is 12 m. BuildRoom makes the room from the same figure plus 2.5 m, so
// a change here moves the camera and the walls together.
float OrbitDistance(const VehicleModel& model) { return 5 + 0.7f * model.bounds.Extent().z; }

Object& AddHidden(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  object.SetActive(false);
  return object;
}

// Each group is a parent of its own, so that showing it again shows only what was showing.
void GroupDrivingScreen(Oficina& oficina) {
  // Oficina switches these groups and not the canvases themselves. A canvas that was hidden for
  // its own reasons therefore stays hidden when its group comes back.
  Scene& scene = oficina.object().scene();
  const auto wrap = [&](const char* name, const char* canvas) -> Object& {
    Object& wrapped = *Ref(scene.Find(canvas, Search::IncludeInactive));
    // The group slips in between the canvas and its old parent, or at the scene's root if it had
    // none, and the canvas keeps its local placement.
    Object& group = wrapped.Parent() ? wrapped.Parent()->AddChild(name) : scene.Add(name);
    wrapped.SetParent(&group, Object::Keep::Local);
    return group;
  };
  oficina.Default = scene.Find("MainControl/Canvas/Default", Search::IncludeInactive);
  oficina.Gears = wrap("Gears", "Gauges");
  oficina.Lights = wrap("Lights", "CanvasDinheiro");
  oficina.Vehicle = scene.Add("Vehicle");
  // Looked up even when inactive, since some of them may be hidden while the scene is being built.
  for (const char* name : kDrivingScreen) {
    Ref(scene.Find(name, Search::IncludeInactive))->SetParent(oficina.Vehicle.Get());
  }
}

// Runs after AddMenu, which provides the sections' open buttons that are wired at the end.
void AddCamera(const Fitting& f) {
  const VehicleModel& model = *f.truck.body.model;
  Object& eye = AddHidden(f.oficina.object(), "CameraOficina");
  f.oficina.CameraOficina = eye;
  auto& orbit = eye.Add<OrbitCamera>();
  orbit.truck = f.truck.root;
  orbit.focus = model.bounds.Centre() + kUp * 0.2f;
  orbit.radius = Length(model.bounds.Extent()) * 0.6f;
  orbit.distance = OrbitDistance(model);
  orbit.menuWidth = (kMenuWidth + Theme::kMargin) / 720;
  Camera& camera = eye.Add<Camera>();
  // Grows with the orbit: at 12 m the camera sees 36 m, enough to look past the truck to the far
  // side of the room.
  camera.farClip = 3 * orbit.distance;
  camera.depth = 1;
  camera.shadows = false;
  eye.Add<AudioListener>();
  // Whatever the hour, the side that is seen is lit.
  eye.AddChild("Refletor", {}, Euler(28, 25, 0)).Add<Light>(LightType::Directional).intensity =
      0.5f;
  for (int i = 0; i < Oficina::kSections; ++i) {
    // The views are matched to the sections by index, so their order must follow that of Oficina's
    // sections.
    f.oficina.sections[i].open->onClick.Add(Calls(orbit, &OrbitCamera::SwingTo, kViews[i]));
  }
}

// It stands in the yard, round the truck, for as long as the scenery is hidden.
void BuildRoom(Object& room, Object& gate, const Site& site, Color brand,
               const VehicleModel& model) {
  Lettering& lettering = room.scene().engine().Shared<Lettering>();
  const Vec3 size = model.bounds.Extent();
  WorkshopRoom made = MakeWorkshopRoom(lettering, {site.caption, "wrench", brand},
                                       OrbitDistance(model) + 2.5f, {size.z + 2, size.x + 2});
  const auto baked = MakeMaterial({.shader = Shader::Unlit, .depthOffset = 1});
  // The letters get a larger depth offset than the walls they lie on, so that the two do not fight
  // for the same depth.
  const auto ink = lettering.Ink();
  ink->shader = Shader::UnlitTransparent;
  ink->depthOffset = 2;
  room.Add<MeshRenderer>(MakeMesh(std::move(made.hall)), baked);
  room.AddChild("Letreiros").Add<MeshRenderer>(MakeMesh(std::move(made.letters)), ink);
  // The gate hangs from the group of gates and not from the room, so it is shown and hidden
  // separately, though its mesh is made along with the room's.
  gate.Add<MeshRenderer>(MakeMesh(std::move(made.gate)), baked);
}

// Builds the question, its two answers and the zone that raises it, and leaves them in the branch
// for Oficina to use.
void AddPrompt(Oficina::Branch& branch, Object& canvas, const Site& site, const std::string& n) {
  Object& prompt =
      AddPanel(canvas, "CanvasDesejaEntrar" + n, At(Corner::Bottom, {0, 190}, {420, 132}));
  AddLabel(prompt, "Pergunta", "Entrar na " + site.caption + "?", Along(Corner::Top, 40, 12),
           LabelStyle::Heading, Corner::Centre);
  Object& row = AddRow(prompt, "Respostas", Along(Corner::Bottom, Theme::kTouch, 14));
  branch.Não = AddButton(row, "Não" + n, "Não", {});
  branch.Sim = AddButton(row, "Sim" + n, "Sim", {}, ButtonStyle::Primary, "wrench");
  branch.CanvasDesejaEntrar = prompt;
  branch.CuboDesativa =
      AddPromptZone(canvas.scene(), "CuboDesativa" + n, site.stop, prompt, {"wrench", Theme::kBlue})
          .object();
  branch.CuboDesativa->AddChild(site.id);  // The name that the freight boards know it by.
  // The beacon is found by the name that the zone gave it, so this must come before it is renamed.
  branch.IconeOficina = branch.CuboDesativa->Find("Beacon");
  branch.IconeOficina->name = "IconeOficina" + n;
}

void AddBranches(const Fitting& f, Object& gates) {
  Scene& scene = gates.scene();
  const Data liveries = scene.engine().LoadData("scenery.toml")["livery"];
  const VehicleModel& model = *f.truck.body.model;
  Object& prompts = AddCanvas(scene, "AvisosDaOficina");
  for (size_t i = 0; i < f.oficina.branches.size(); ++i) {
    Oficina::Branch& branch = f.oficina.branches[i];
    const Site& site = scene.engine().Shared<Map>().FindSite("Oficina" + std::to_string(i + 1));
    // Sites count from 1 but objects do not: the first branch is site Oficina1 with no suffix, the
    // second is Oficina2 with the suffix 2.
    const std::string n = i == 0 ? "" : "2";
    AddPrompt(branch, prompts, site, n);
    // Eight metres behind the spawn point, in the site's own frame.
    branch.PosicaoRotação = site.spawn * (-kForward * kRoomToTurn);

    Object& room = AddHidden(f.oficina.object(), "OficinaInterna" + n);
    // Shifted along the world's right axis by the distance from the truck's origin to the middle
    // of its body.
    room.SetPosition(branch.PosicaoRotação + kRight * model.bounds.Centre().z);
    Object& gate = gates.AddChild("Portao" + n, room.Position());
    // This runs when the room is first shown, after the loop and its locals are gone. It may use
    // the gate, the site and the model because they live on elsewhere; the brand colour is read
    // now and kept by value, since the liveries do not.
    room.Add<BuiltWhenShown>([&, brand = liveries.Get<Color>(site.id)](Object& shown) {
      BuildRoom(shown, gate, site, brand, model);
    });
    branch.OficinaInterna = room;
  }
}

}  // namespace

Object& workshop::AddLazyMesh(Object& parent, std::string name, std::function<MeshData()> make,
                              std::shared_ptr<Material> material, Vec3 position) {
  Object& part = parent.AddChild(std::move(name), position);
  // The renderer exists from the start with no mesh, so a caller can set its draw distance before
  // anything is built. Whatever `make` refers to must last until the part is first shown.
  part.Add<MeshRenderer>(nullptr, std::move(material));
  part.Add<BuiltWhenShown>([make = std::move(make)](Object& shown) {
    shown.Require<MeshRenderer>().SetMesh(MakeMesh(make()));
  });
  return part;
}

void AddWorkshops(const Vehicle& truck, const FleetVehicle& chosen, const WeatherRig& weather,
                  Object& scenery, JobBoard& board) {
  Scene& scene = truck.root->scene();
  Object& root = scene.Add("Oficina");
  Oficina& oficina = root.Add<Oficina>();
  // A local made mostly of references: a callback that runs later must not hold on to `f` itself,
  // only to what it refers to.
  const Fitting f{oficina, truck, chosen.kind, scene.engine().LoadData("workshop.toml")};
  oficina.Caminhão = truck.root;
  oficina.TempoDaImagem = f.settings["TempoDaImagem"].Within(0, 60);
  oficina.Chuva = weather.rainOutside;
  oficina.VidrosChuva = weather.rainOnTruck;
  oficina.MapaYelt = scenery;
  oficina.CamerasCaminhão = root.AddChild("CamerasCaminhão");
  oficina.CamerasCaminhão->Add<VehicleViews>().vehicle = truck.controller;
  GroupDrivingScreen(oficina);

  // Hidden, with the chocks and the gates inside it. The rooms and the camera hang from the
  // Oficina's own object and are hidden one by one.
  oficina.ObjetoOficina = AddHidden(root, "ObjetoOficina");
  Chocks& chocks = oficina.ObjetoOficina->Add<Chocks>();
  chocks.truck = truck.controller;
  chocks.controls = scene.Find<ZorvSceneController>();
  Object& gates = oficina.ObjetoOficina->AddChild("Portoes");
  AddBranches(f, gates);

  const std::vector<Page> pages = AddMenu(f, gates);
  AddCamera(f);
  // The accessories are an argument, so they are fitted before the wheels are rehung.
  FitSuspension(f, pages[Oficina::Suspension], FitAccessories(f, pages[Oficina::Acessorios]));
  FitLights(f, pages[Oficina::Luzes]);
  FitPaint(f, pages[Oficina::Pintura]);
  AddDirtAndWash(truck);

  // Comes before the yard, which copies these lists for the trailer loan.
  for (const Oficina::Branch& branch : oficina.branches) {
    board.workshopZones.push_back(branch.CuboDesativa->Require<OffCanvas>());
    board.workshopIcons.push_back(branch.IconeOficina);
  }
  if (chosen.number == f.settings["yard"].Get<int>("vehicle")) AddTrailerYard(f, board);
  // Stays last, when every step has read its settings; a key first read after this would count as
  // unread.
  f.settings.RejectUnread();
}

}  // namespace boleia
