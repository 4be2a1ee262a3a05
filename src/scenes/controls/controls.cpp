/*
 * Assembles the MainControl object: the scene controller with its settings, the display that goes
 * with it, and the canvas of pedals, messages, help and buttons. AddDrivingControls builds on
 * AddMainControl and adds the player on foot and the name of the first vehicle. AddVehicleSwitcher
 * works on a controller already built, whose canvas it finds by path. The numbers come from
 * controls.toml, in separate tables for driving and walking.
 */
#include "scenes/controls/controls.h"

#include "engine/audio/audio_source.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "scenes/controls/pieces.h"
#include "scenes/ui/forms.h"
#include "scenes/vehicles/tuning.h"
#include "vehicle/controls/controls_display.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/controls/vehicle_switcher.h"
#include "vehicle/controls/walking_player.h"

namespace boleia {
namespace {

constexpr const char* kTuningFile = "controls.toml";
constexpr int kBelowTheHud = -1;

// BOLEIA_SETTING is given just the field and, for some, its limits, so these readers rely on their
// parameters being called data and group.
void ReadRates(const Data& data, SensibilityControlsMobile& group) {
  BOLEIA_SETTING(speedScrollWheelMobile, 0.1f, 5);
  BOLEIA_SETTING(speedJoystickMove, 0.1f, 10);
  BOLEIA_SETTING(speedJoystickCamera, 0.1f, 10);
  BOLEIA_SETTING(speedButtonMove, 0.5f, 10);
  BOLEIA_SETTING(speedButtonDirection, 0.5f, 10);
  BOLEIA_SETTING(_speedJoystickCamera, 0.1f, 10);
  BOLEIA_SETTING(speedMobileVolant, 1, 15);
}

void ReadController(const Data& data, ZorvSceneController& group) {
  BOLEIA_SETTING(minDistance);
  BOLEIA_SETTING(pressKeyUI);
  BOLEIA_SETTING(disableVehicleByDistance);
  BOLEIA_SETTING(distanceDisable);
  ReadRates(data["sensitivityOfMobileControls"], group.sensitivityOfMobileControls);
  // Has to follow ReadRates, which reads a table nested inside this one and makes no such check
  // itself.
  data.RejectUnread();
}

void ReadWalker(const Data& data, ZorvRigidbodyController& group) {
  BOLEIA_SETTING(walkSpeed, 1, 10);
  BOLEIA_SETTING(runSpeed, 2, 20);
  BOLEIA_SETTING(jumpForce, 2, 10);
  BOLEIA_SETTING(sensMouseX, 1, 20);
  BOLEIA_SETTING(sensMouseY, 1, 20);
  BOLEIA_SETTING(maxAngle, 20, 85);
  data.RejectUnread();
}

void AddMessages(Object& screen, ControlsDisplay& display) {
  AddLabel(screen, "enterVehicleText", "", Centred({520, 40}, {0, -120}), LabelStyle::Hud,
           Corner::Centre);
  // Under the top left buttons, clear of the banner, the guidance and the pause menu.
  Text& paused =
      AddNotice(screen, "Pausado", "Pausado", "pause", At(Corner::TopLeft, {20, 160}, {200, 56}));
  // The text sits inside the notice, so its parent is what must be shown and hidden, or the rest
  // of the notice would stay on the screen.
  display.shown.push_back({paused.object().Parent(), ControlsDisplay::kPaused});
}

// Starts switched off: the scene controller decides when the player is on foot.
Object& AddWalkingPlayer(Scene& scene, ControlsDisplay& display) {
  Object& player = scene.Add("Player");
  // Comes before the body, the camera and the listener are added, so that none of them starts up
  // while the player is in a vehicle.
  player.SetActive(false);
  player.Add<RigidBody>();
  player.Add<CapsuleCollider>();
  ReadWalker(scene.engine().LoadData(kTuningFile)["walking"],
             player.Add<ZorvRigidbodyController>());

  Object& eyes = player.AddChild("Camera");
  eyes.Add<Camera>().nearClip = 0.15f;
  eyes.Add<AudioListener>();
  // Hangs from the eyes, so the joysticks and the jump button go away with the player. At -2 it
  // lies beneath the main canvas, which is at -1.
  Object& canvas = AddCanvas(eyes, "Canvas", kBelowTheHud - 1);
  AddJoystick(canvas, "JoystickMFPS", "walk", UnderThumb(Corner::BottomLeft));
  AddJoystick(canvas, "JoystickRFPS", "eye", UnderThumb(Corner::BottomRight));
  Button& jump = AddRoundButton(canvas, "Pular", "arrow-up-bold",
                                At(Corner::BottomRight, {28, 244}, Vec2(72)));
  jump.key = Key::Space;
  display.shown.push_back({jump.object(), ControlsDisplay::kTouch});
  return player;
}

}  // namespace

Object& AddMainControl(Scene& scene) {
  const Engine& engine = scene.engine();
  Object& root = scene.Add("MainControl");
  auto& controller = root.Add<ZorvSceneController>();
  ReadController(engine.LoadData(kTuningFile)["driving"], controller);
  // Comes after the settings are read, and sets the one field that depends on the device. Without
  // a touch screen the controller keeps its own default.
  if (engine.options.touchScreen) {
    controller.selectControls = ZorvSceneController::ControlType::mobileVolant;
  }
  auto& display = root.Add<ControlsDisplay>();
  display.controller = controller;

  Object& canvas = AddCanvas(root, "Canvas", kBelowTheHud);
  canvas.SetActive(false);  // until the controller has chosen what to show
  Object& screen = AddGroup(canvas, "Default");
  AddSteeringAndPedals(screen);
  AddMessages(screen, display);
  AddKeyHelp(screen, display);
  AddCommandButtons(screen, display);
  return root;
}

ZorvSceneController& AddDrivingControls(Scene& scene, std::string startingVehicleName) {
  Object& root = AddMainControl(scene);
  auto& controller = root.Require<ZorvSceneController>();
  controller.startingVehicleName = std::move(startingVehicleName);
  // AddMainControl has already put the ControlsDisplay on the root. The player needs it here to
  // list the jump button among what is shown for touch.
  controller.player = AddWalkingPlayer(scene, root.Require<ControlsDisplay>());
  return controller;
}

void AddVehicleSwitcher(ZorvSceneController& controller) {
  // Relies on the names "Canvas" and "Default" that AddMainControl gives, so the controller must
  // come from there. Find also has to reach a canvas that is still inactive.
  Object& screen = *controller.object().Find("Canvas/Default");
  const Vec2 size(Theme::kTouch);
  AddRoundButton(screen, "previousVehicle", "skip-previous", At(Corner::TopLeft, {88, 96}, size));
  AddRoundButton(screen, "nextVehicle", "skip-next", At(Corner::TopLeft, {156, 96}, size));
  // Added last, so that both buttons exist by the time it starts.
  controller.object().Add<UI_ChangeVehiclesDrelm>();
}

}  // namespace boleia
