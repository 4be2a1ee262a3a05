// In the garage's yard: a mirror to admire the truck in, and the firm's small car.
#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "cab/mirror.h"
#include "cab/touch_cameras.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "map/map.h"
#include "scenes/cab/pieces.h"
#include "scenes/ui/forms.h"
#include "scenes/vehicles/keyboard_car.h"

namespace boleia::cab {
namespace {

constexpr Vec2 kGlass{11, 4.4f};    // m
constexpr float kSill = 0.4f;       // m above the ground
// Applies to the glass alone; the frame around it is drawn from much farther off.
constexpr float kMirrorRange = 55;  // m; the scene is drawn twice only so near
constexpr float kCarRange = 120;
constexpr float kOverTheWalker = 2;  // a camera's depth

void AddMirror(Scene& scene, const Pose& pose) {
  Object& stand = scene.Add("EspelhoDaGaragem", pose.position, pose.rotation);
  // The frame is the glass with a sill's width on each side: 11.8 by 5.2 m. Its centre is thus 2.6
  // m up, so it stands on the ground and the 4.4 m glass runs from 0.4 to 4.8 m.
  const Vec3 size(kGlass + 2 * kSill, 0.3f), centre(0, size.y / 2, -0.2f);
  MeshBuilder frame;
  frame.Paint(palette::kAmber).Box(centre, size, 0.08f);
  // A plate 0.04 m behind the glass. Beyond kMirrorRange, where the glass is no longer drawn, it
  // fills the frame in its place.
  frame.Paint(palette::kSteel).Box({0, centre.y, -0.05f}, {kGlass, 0.02f});
  stand.Add<MeshRenderer>(MakeMesh(frame.Take()), MakeMaterial()).SetDrawDistance(4 * kCarRange);
  stand.Add<BoxCollider>(size, centre);

  const Vec2 half = kGlass / 2.0f;
  MeshBuilder pane;
  // Laid out flat, in x and z, and stood upright by the quarter turn about x that its object gets
  // below.
  pane.Paint(kWhite).Quad({-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y},
                          {half.x, 0, -half.y});
  Object& glass = stand.AddChild("Mirror", {0, centre.y, 0}, Euler(90, 0, 0));
  glass
      .Add<MeshRenderer>(MakeMesh(pane.Take()), MakeMaterial({.shader = Shader::Mirror,
                                                              .color = Color::Hex(0xE6F0F5),
                                                              .depthOffset = 1,
                                                              .twoSided = true}))
      .SetDrawDistance(kMirrorRange);
  glass.Add<Mirror>();
}

// Both points are in the parent's space. They must differ, since the view's direction is the step
// from one to the other.
Camera& AddCamera(Object& parent, std::string name, Vec3 position, Vec3 target) {
  Camera& camera =
      parent.AddChild(std::move(name), position, LookRotation(target - position)).Add<Camera>();
  camera.depth = kOverTheWalker;
  return camera;
}

TrocaCam& AddOutsideViews(Object& cameras) {
  constexpr Vec3 kMiddle(0, 0.8f, 0);
  TrocaCam& views = cameras.AddChild("CameraExt").Add<TrocaCam>();
  Object& outside = views.object();
  views.Camera = {AddCamera(outside, "Camera1", {}, kForward).object(),
                  AddCamera(outside, "Camera2", {2.2f, 0.6f, 4.2f}, kMiddle).object(),
                  AddCamera(outside, "Camera3", {-2.4f, 3, -4}, kMiddle).object()};
  // The first camera alone can be orbited, about a point 0.8 m above the car's origin, the same
  // point that the two fixed cameras look at.
  auto& orbit = views.Camera[0]->Add<CamConfig>();
  orbit.car = cameras.AddChild("Alvo", kMiddle);
  orbit.minDistance = 3.5f;
  // Relative to the car's own heading: for a car that faces 90 degrees, this gives 240.
  orbit.Face(cameras.WorldEuler().y + 150);
  return views;
}

Object& AddSeatViews(Object& parent, const KeyboardCar& car) {
  Object& seats = parent.AddChild("Bancos");
  seats.SetActive(false);
  auto& choice = seats.Add<EscolhaDeCameras>();
  // The driver's eye first, then its mirror image for the passenger: an eye at x = -0.4 gives
  // cameras at -0.4 and 0.4. Each looks down by 0.1 m for every metre ahead, about 6 degrees.
  for (const float side : {1.0f, -1.0f}) {
    const Vec3 eye = car.body.model->mounts.eye * Vec3(side, 1, 1);
    choice.cameras.push_back(AddCamera(seats, "Banco", eye, eye + Vec3(0, -0.1f, 1)));
    choice.cameras.back()->nearClip = 0.1f;
  }
  return seats;
}

void AddViewButtons(Object& cameras, TrocaCam& outside, Object& seats) {
  Object& row =
      AddRow(AddCanvas(cameras, "CanvasUno"), "Vistas", At(Corner::Bottom, {0, 190}, {420, 56}));
  auto& interior = cameras.Add<View_Interior>();
  interior.CameraExt = outside.object();
  interior.CameraInt = {seats};
  Button& next = AddButton(row, "TrocarCam", "Por fora", {}, ButtonStyle::Glass, "rotate-left");
  // The seats are hidden and the outside views shown whichever was on before, so the button need
  // not know where the player is looking from.
  next.onClick.Add(Hides(seats));
  next.onClick.Add(Shows(outside.object()));
  next.onClick.Add(Calls(outside, &TrocaCam::TrocarCam, 1));
  Button& enter = AddButton(row, "DesativaCAM", "Por dentro", {}, ButtonStyle::Glass, "steering");
  enter.onClick.Add(Calls(interior, &View_Interior::DesativaCAM));
  enter.key = Key::C;  // from there, to the other seat
}

void AddSmallCar(const Cab& cab, const Seat& seat, const Pose& pose) {
  const KeyboardCar car = AddKeyboardCar(cab.scene, "Uno", pose);
  car.body.driver->SetActive(false);
  for (Renderer* part : car.root->GetAllInChildren<Renderer>()) part->SetVisibleRange(0, kCarRange);
  Object &cameras = car.root->AddChild("CamerasUno"),
         &inside = car.root->AddChild("CameraInternaUno");
  cameras.Add<CameraControlUno>();
  // C++ may build these two arguments in either order. That does no harm while they hang from
  // different parents and share nothing else.
  AddViewButtons(cameras, AddOutsideViews(cameras), AddSeatViews(inside, car));
  cameras.SetActive(false);
  inside.SetActive(false);

  Object& cabin = car.root->AddChild("EstaDentroUno", kUp);
  // A half-metre cube, 1 m above the car's origin, that moves with the car. The entry zones below
  // belong to the scene instead, and are placed once from the car's starting pose.
  cabin.Add<BoxCollider>(Vec3(0.5f)).SetTrigger(true);
  auto& entries = cabin.Add<EstaDentroUno>().Entrada;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Clear of the car and of the ground, since anything at all sets it off.
    const Vec3 door(i == 0 ? -1.7f : 1.7f, 1, 0);
    Object& zone = cab.scene.Add("Entrada" + std::to_string(i + 1), pose * door, pose.rotation);
    // With its centre 1.7 m to the side and 1 m up, the box spans 1.2 to 2.2 m from the car's
    // middle line and 0.5 to 1.5 m above the ground.
    zone.Add<BoxCollider>(Vec3(1, 1, 1.6f)).SetTrigger(true);
    entries[i] = zone.Add<Controlador_Uno>();
    entries[i]->CamerasCaminhao = cab.functions.cameras.front();
    entries[i]->CamerasIntCaminhao = seat.camera;
    entries[i]->CamerasUno = cameras;
    entries[i]->CameraInternaUno = inside;
  }
}

}  // namespace

void FurnishGarage(const Cab& cab, const Seat& seat) {
  const Plot& yard = cab.scene.engine().Shared<Map>().FindSite("Garagem").yard;
  const Vec2 half = yard.size / 2.0f;
  // Places are measured in from the yard's edges, with its pose as the middle. In a yard of 40 by
  // 60 m the mirror stands at x = -19, z = 15, turned to face across the yard, and the car at x =
  // -15, z = -26.
  AddMirror(cab.scene, yard.pose * Pose{{1 - half.x, 0, half.y / 2}, Euler(0, 90, 0)});
  AddSmallCar(cab, seat, yard.pose * Pose{{5 - half.x, 0, 4 - half.y}});
}

}  // namespace boleia::cab
