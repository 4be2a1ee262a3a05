/*
 * Moves a first-person walker by physics while its view follows the frames. OnFrame gathers
 * movement, look and jump input, OnAfterFrame turns the camera and saves up the yaw, and
 * OnPhysicsStep applies that yaw, the walking forces and gravity to the body. Frames and physics
 * steps need not match in number, so turnAsked_ and jumpAsked_ hold their requests until a step
 * consumes them.
 */
#include "vehicle/controls/walking_player.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "vehicle/controls/scene_controller.h"
#include "vehicle/controls/touch_widgets.h"
#include "vehicle/controls/widget_lookup.h"

namespace boleia {
namespace {

constexpr float kEyeHeight = 1.55f, kHeight = 1.6f, kRadius = 0.35f;  // m
constexpr float kMass = 15;                                           // kg
constexpr float kGravity = 10;                                        // m/s²
constexpr float kLift = 0.1f;                                         // N

}  // namespace

void ZorvRigidbodyController::OnCreate() {
  object().tag = "Player";
  cameraFPS = Ref(object().GetInChildren<Camera>())->object();
  cameraFPS->SetLocalPose({kUp * kEyeHeight, Quat()});
  cameraFPS->tag = "MainCamera";

  RigidBody& body = object().Require<RigidBody>();
  // Contacts must not tip the walker over; its yaw is set by hand in OnPhysicsStep. The engine's
  // gravity is off because that method adds its own.
  body.freezeRotation = true;
  body.useGravity = false;
  body.mass = kMass;
  body.continuousCollision = true;
  zorv_Rigidbody = body;
  // Centred at half its height, 0.8 m, the capsule has its foot at the object's origin.
  object().Require<CapsuleCollider>().SetShape(kRadius, kHeight, kUp * (kHeight / 2));

  joystickMoveFPS = FindWidget<Joystick>(object(), "Camera/Canvas/JoystickMFPS");
  joystickRotateFPS = FindWidget<Joystick>(object(), "Camera/Canvas/JoystickRFPS");
}

void ZorvRigidbodyController::OnEnable() {
  sceneControllerZorv = engine().scene.Find<ZorvSceneController>();
  if (!sceneControllerZorv) return;
  // A walker takes the player's place only if the scene names no other. While someone is driving
  // it switches itself off.
  if (!sceneControllerZorv->player) sceneControllerZorv->player = object();
  if (sceneControllerZorv->Driving()) object().SetActive(false);
  EnableControls();
}

bool ZorvRigidbodyController::UsesTouch() const {
  return sceneControllerZorv && sceneControllerZorv->UsesTouch();
}

void ZorvRigidbodyController::EnableControls() {
  if (!sceneControllerZorv) return;
  ShowWidget(joystickMoveFPS, UsesTouch());
  ShowWidget(joystickRotateFPS, UsesTouch());
}

void ZorvRigidbodyController::OnFrame() {
  EnableControls();
  UsesTouch() ? ReadJoysticks() : ReadKeyboard();
  // Or-ed in, so that a press survives frames that pass before the next physics step.
  jumpAsked_ |= engine().input.onScreen.KeyPressed(Key::Space);
}

// The mouse gives a distance, and a joystick a speed; both become what is due in this frame.
void ZorvRigidbodyController::ReadKeyboard() {
  const Input& input = engine().input;
  moveInputZorvForward = input.Axis("Vertical");
  moveInputZorvSide = input.Axis("Horizontal");
  // At a time scale of 0, as in a stopped scene, the mouse no longer turns the view.
  rotateInputZorvx = input.Axis("Mouse X") * engine().time.scale;
  rotateInputZorvy = input.Axis("Mouse Y") * engine().time.scale;
}

void ZorvRigidbodyController::ReadJoysticks() {
  if (joystickMoveFPS) {
    moveInputZorvForward = joystickMoveFPS->joystickVertical;
    moveInputZorvSide = joystickMoveFPS->joystickHorizontal;
  }
  if (joystickRotateFPS) {
    // A frame twice as long as kStep counts as two steps, which keeps the turning speed the same
    // at any frame rate.
    const float steps = engine().time.delta / Clock::kStep;
    rotateInputZorvx = joystickRotateFPS->joystickHorizontal * steps;
    rotateInputZorvy = joystickRotateFPS->joystickVertical * steps;
  }
}

void ZorvRigidbodyController::OnPhysicsStep() {
  if (isGrounded) Walk();
  const float yaw = object().LocalEuler().y;
  if (turnAsked_ != 0) object().SetLocalEuler({0, yaw + std::exchange(turnAsked_, 0), 0});
  zorv_Rigidbody->AddForce(-kUp * kGravity, ForceMode::Acceleration);
  // Both hold for one step. Walk runs again only if isGrounded has been set anew, and a jump asked
  // for in the air is dropped, not saved for the landing.
  isGrounded = jumpAsked_ = false;
}

void ZorvRigidbodyController::Walk() {
  RigidBody& body = *zorv_Rigidbody;
  const float speed = engine().input.KeyHeld(Key::LeftShift) ? runSpeed : walkSpeed;
  const Vec3 velocity = body.Velocity();
  const Vec3 target =
      object().TransformDirection({moveInputZorvSide, 0, moveInputZorvForward}) * speed;
  // Adds just the missing horizontal velocity: moving at 1 with a target of 4 adds 3 along that
  // axis. The clamp limits the change on each axis to the current speed setting, and the vertical
  // part is left to gravity and jumps.
  body.AddForce(Raised(glm::clamp(Flat(target - velocity), -speed, speed), 0),
                ForceMode::VelocityChange);
  // Tiny beside the weight of 15 * 10 = 150 N, so it cannot raise the body.
  body.AddForce(kUp * kLift);
  // jumpForce is used as an upward speed here, whatever the mass. The horizontal part is the
  // velocity read at the start of this method.
  if (jumpAsked_) body.SetVelocity(Raised(Flat(velocity), jumpForce));
}

// The view turns at once, and the body catches up in its next step.
void ZorvRigidbodyController::OnAfterFrame() {
  // The camera's yaw is relative to the body. With the body at 30 and 5 waiting, the view is at
  // 35; after the step the body is at 35 with 0 waiting, so the view does not jump.
  turnAsked_ += rotateInputZorvx * sensMouseX;
  // The limit keeps the pitch within maxAngle of level, however far the input goes.
  yRot = Clamp(yRot + rotateInputZorvy * sensMouseY, -maxAngle, maxAngle);
  cameraFPS->SetLocalEuler({-yRot, turnAsked_, 0});
}

}  // namespace boleia
