// The player on foot. Its object needs a RigidBody, a CapsuleCollider and a camera below it.
#pragma once

#include "engine/scene/component.h"

namespace boleia {

class Joystick;
class RigidBody;
class ZorvSceneController;

class ZorvRigidbodyController : public Component {
 public:
  float walkSpeed = 3;   // m/s
  float runSpeed = 6;    // m/s
  float jumpForce = 5;   // m/s upwards
  float sensMouseX = 5;  // degrees for each unit of look input
  float sensMouseY = 5;
  float maxAngle = 50;  // degrees up and down

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;
  void OnCollisionStay(const Collision&) override { isGrounded = true; }

 private:
  bool UsesTouch() const;
  void EnableControls();
  void ReadKeyboard();
  void ReadJoysticks();
  void Walk();

  Ref<ZorvSceneController> sceneControllerZorv;
  Ref<Joystick> joystickMoveFPS, joystickRotateFPS;
  Ref<Object> cameraFPS;
  Ref<RigidBody> zorv_Rigidbody;
  bool isGrounded = false;  // touched anything in the last step
  float yRot = 0;           // degrees that the camera looks up
  float moveInputZorvForward = 0, moveInputZorvSide = 0;
  float rotateInputZorvx = 0, rotateInputZorvy = 0;
  // Not every frame has a physics step, so these wait for the next one.
  bool jumpAsked_ = false;
  float turnAsked_ = 0;  // degrees
};

}  // namespace boleia
