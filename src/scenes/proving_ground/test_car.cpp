// The keyboard car, and the button that swaps the player into it and back.
#include "cab/keyboard_car.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "scenes/proving_ground/grounds.h"
#include "scenes/ui/kit.h"
#include "scenes/vehicles/keyboard_car.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/vehicle_controller.h"

namespace boleia::proving_ground {
namespace {

// The keys must reach nothing else while they drive the car.
void StandAside(ZorvSceneController& controls) {
  if (controls.Driving()) controls.vehicleCode->ExitTheVehicle();
  controls.player->SetActive(false);
  controls.object().SetActive(false);
}

}  // namespace

void AddTestCar(Scene& scene) {
  const KeyboardCar car = AddKeyboardCar(scene, "KeyboardCar", {{-24, 0, -30}, {}});
  Object& eye = car.root->AddChild("Camera", {0, 2.4f, -6}, Euler(10, 0, 0));
  eye.Add<Camera>();
  eye.Add<AudioListener>();
  eye.SetActive(false);

  Object& canvas = AddCanvas(scene, "TestCar");
  const Anchoring at = At(Corner::TopLeft, {20, 20}, {220, Theme::kTouch});
  Button& take = AddButton(canvas, "CarroDeTeste", "Carro de teste", at, ButtonStyle::Glass, "car");
  Button& leave =
      AddButton(canvas, "SairDoCarro", "Sair do carro", at, ButtonStyle::Glass, "truck");
  leave.object().SetActive(false);
  leave.onClick.Add([&scene] { scene.Load(scene.Name()); });
  take.onClick.Add([controls = Ref(scene.Find<ZorvSceneController>())] { StandAside(*controls); });
  take.onClick.Add(Calls(*car.driver, &CarPhysic::SetEnabled, true));
  take.onClick.Add(Shows(eye));
  take.onClick.Add(Hides(take.object()));
  take.onClick.Add(Shows(leave.object()));
}

}  // namespace boleia::proving_ground
