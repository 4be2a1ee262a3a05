// The keyboard car and the drone, and the buttons that swap the player into them or leave.
#include "cab/keyboard_car.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "gps/free_flight.h"
#include "menus/menu.h"
#include "road/spawners.h"
#include "scenes/proving_ground/grounds.h"
#include "scenes/ui/kit.h"
#include "scenes/vehicles/keyboard_car.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia::proving_ground {
namespace {

// The keys must reach nothing else while they drive the car.
void StandAside(ZorvSceneController& controls) {
  // vehicleCode is used only when Driving() holds. The driver gets out before the player and the
  // controls are switched off.
  if (controls.Driving()) controls.vehicleCode->ExitTheVehicle();
  controls.player->SetActive(false);
  controls.object().SetActive(false);
}

// It comes back over the middle of the ground when it strays.
Object& AddDrone(Scene& scene) {
  Object& drone = scene.Add("Drone", {0, 12, -60});
  // Off until Sobrevoar is pressed, so its camera and listener stay out of the way of the
  // player's.
  drone.SetActive(false);
  drone.Add<Camera>();
  drone.Add<AudioListener>();
  SmoothMouseLook& look = drone.Add<SmoothMouseLook>();
  look.sensitivityX = look.sensitivityY = 3;
  FloatingOrigin& leash = drone.Add<FloatingOrigin>();
  leash.objects = {drone};
  leash.threshold = 500;
  return drone;
}

}  // namespace

// Needs the driving controls and a Spawn in the scene already: both are looked up here, once, and
// the buttons keep hold of them.
void AddTestCar(Scene& scene) {
  const KeyboardCar car = AddKeyboardCar(scene, "KeyboardCar", {{-24, 0, -30}, {}});
  Object& eye = car.root->AddChild("Camera", {0, 2.4f, -6}, Euler(10, 0, 0));
  eye.Add<Camera>();
  eye.Add<AudioListener>();
  eye.SetActive(false);

  Object& canvas = AddCanvas(scene, "TestCar");
  Object& offers = AddGroup(canvas, "Offers");
  const auto row = [](int n) {
    return At(Corner::TopLeft, {20, 20 + 72 * n}, {220, Theme::kTouch});
  };
  Button& take =
      AddButton(offers, "CarroDeTeste", "Carro de teste", row(0), ButtonStyle::Glass, "car");
  Button& fly = AddButton(offers, "Sobrevoar", "Sobrevoar", row(2), ButtonStyle::Glass, "airplane");
  // It hangs on the canvas and not in `offers`, so it stays when they are hidden, and takes the
  // place of the first of them.
  Button& leave = AddButton(canvas, "SairDoCarro", "Voltar", row(0), ButtonStyle::Glass, "truck");
  leave.object().SetActive(false);
  // There is no way back step by step: the scene is loaded afresh, which brings back the player
  // and controls that StandAside put out.
  leave.onClick.Add([&scene] { scene.Load(scene.Name()); });
  for (Button* offer : {&take, &fly}) {
    offer->onClick.Add(
        [controls = Ref(scene.Find<ZorvSceneController>())] { StandAside(*controls); });
    offer->onClick.Add(Hides(offers));
    offer->onClick.Add(Shows(leave.object()));
  }
  // Here the offers part ways: one wakes the car's driver and camera, the other the drone.
  take.onClick.Add(Calls(*car.driver, &CarPhysic::SetEnabled, true));
  take.onClick.Add(Shows(eye));
  fly.onClick.Add(Shows(AddDrone(scene)));

  AddButton(offers, "VoltarAoMenu", "Menu", row(3), ButtonStyle::Glass, "arrow-left")
      .onClick.Add(Calls(canvas.Add<Menu>(), &Menu::ChangeScene, "menu"));
  Button& call =
      AddButton(offers, "Instanciar", "Chamar picape", row(4), ButtonStyle::Glass, "plus");
  call.onClick.Add(Calls(*scene.Find<Spawn>(), &Spawn::Instanciar));
  // Gone after one press, so the pickup is called once.
  call.onClick.Add(Hides(call.object()));
}

}  // namespace boleia::proving_ground
